#include "browser/model/BoostIni.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <exception>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

#include "browser/model/SettingsPaths.h"
#include "browser/model/TextFile.h"

namespace browser {

bool LoadBoostINI(BoostINI& switches) { return LoadBoostINI(switches, BoostIniFilePath()); }

bool LoadBoostINI(BoostINI& switches, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Read as a text-mode stream would: CR LF becomes LF.
  std::string text;
  for (std::istreambuf_iterator<char> it(file), end; it != end; ++it) {
    if (*it == '\n' && !text.empty() && text.back() == '\r')
      text.back() = '\n';
    else
      text += *it;
  }
  try {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    boost::archive::xml_iarchive archive(in);
    // The XML archive itself accepts any version; a newer writer's file may differ.
    if (archive.get_library_version() > boost::archive::BOOST_ARCHIVE_VERSION()) return false;
    BoostINI loaded = switches;
    archive >> boost::serialization::make_nvp("Root", loaded);
    switches = loaded;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SaveBoostINIFile(const BoostINI& switches) { return SaveBoostINIFile(switches, BoostIniFilePath()); }

bool SaveBoostINIFile(const BoostINI& switches, const std::string& path) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  try {
    boost::archive::xml_oarchive archive(out);
    archive << boost::serialization::make_nvp("Root", switches);
  } catch (const std::exception&) {
    return false;
  }
  return WriteTextFile(path, out.str(), WriteMode::Truncate);
}

}  // namespace browser
