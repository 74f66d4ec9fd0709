#pragma once
// bini.txt: the three web-search switches, kept as an XML archive.

#include <string>

#include <boost/serialization/nvp.hpp>

namespace browser {

// The web-search switches; a value above 0 switches the shop's search on.
// Each owner sets all three to 1 when it is constructed.
struct BoostINI {
  int openURL_amazon = 0;
  int openURL_misumi = 0;
  int openURL_monotaro = 0;

  template <class Archive>
  void serialize(Archive& archive, const unsigned int /*version*/) {
    archive& BOOST_SERIALIZATION_NVP(openURL_amazon);
    archive& BOOST_SERIALIZATION_NVP(openURL_misumi);
    archive& BOOST_SERIALIZATION_NVP(openURL_monotaro);
  }
};

// Reads bini.txt from the program's folder, or the file at `path`, into
// `switches`. False, with `switches` unchanged, when the file is missing or
// the archive rejects it; nothing is reported.
bool LoadBoostINI(BoostINI& switches);
bool LoadBoostINI(BoostINI& switches, const std::string& path);

// Writes `switches` as bini.txt (under the name Root, text-mode line ends).
// False when the file cannot be written; nothing is reported.
bool SaveBoostINIFile(const BoostINI& switches);
bool SaveBoostINIFile(const BoostINI& switches, const std::string& path);

}  // namespace browser
