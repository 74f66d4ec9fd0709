/*
 * Checks WebSearchAddresses, which turns a tool list row and the shop switches into search
 * addresses. The name is percent-encoded, and a usable code is added after a plus sign for two of
 * the shops. Only shops whose switch is positive are returned, always in the order amazon,
 * monotaro, misumi.
 */
#include "browser/model/WebSearch.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

// Parameters follow BoostINI's field order (amazon, misumi, monotaro), which differs from the
// order the addresses come back in.
BoostINI Switches(int amazon, int misumi, int monotaro) {
  BoostINI switches;
  switches.openURL_amazon = amazon;
  switches.openURL_misumi = misumi;
  switches.openURL_monotaro = monotaro;
  return switches;
}

ToolListItem Row(const std::string& name, const std::string& code) {
  ToolListItem row;
  row.tool.NAME = name;
  row.tool.CODE = code;
  return row;
}

// "超硬 EM 2&3#+" with blanks, Japanese text and the characters that would
// otherwise end or change the query.
const std::string kName = "超硬 EM 2&3#+";
// Percent-encoding of kName: each blank becomes %20, and &, # and + become %26, %23 and %2B.
const std::string kEncodedName = "%E8%B6%85%E7%A1%AC%20EM%202%263%23%2B";

TEST(WebSearchAddresses, EncodeTheNameAndAddTheCodeToTheFirstTwoShops) {
  const std::vector<std::string> addresses =
      WebSearchAddresses(Row(kName, " AB-10 ボール "), Switches(1, 1, 1));
  // The code loses its outer blanks, an inner blank becomes %20, and a plus joins it to the name;
  // the misumi address gets the name alone.
  const std::string code = "+AB-10%20%E3%83%9C%E3%83%BC%E3%83%AB";
  ASSERT_EQ(addresses.size(), 3u);
  EXPECT_EQ(addresses[0], "https://www.amazon.co.jp/s?k=" + kEncodedName + code);
  EXPECT_EQ(addresses[1], "https://www.monotaro.com/s/?c=&q=" + kEncodedName + code);
  EXPECT_EQ(addresses[2], "https://jp.misumi-ec.com/vona2/result/?Keyword=" + kEncodedName);
}

TEST(WebSearchAddresses, LeaveOutACodeThatIsEmptyOrTheNameApartFromOuterBlanks) {
  // Three codes that are left out: empty, blanks only, and one equal to the name once outer blanks
  // are dropped; the name's own leading blank stays in the address as %20.
  for (const std::string& code : {std::string(), std::string(" \t"), " " + kName + "  "}) {
    const std::vector<std::string> addresses = WebSearchAddresses(Row(" " + kName, code), Switches(1, 0, 1));
    ASSERT_EQ(addresses.size(), 2u) << code;
    EXPECT_EQ(addresses[0], "https://www.amazon.co.jp/s?k=%20" + kEncodedName) << code;
    EXPECT_EQ(addresses[1], "https://www.monotaro.com/s/?c=&q=%20" + kEncodedName) << code;
  }
}

TEST(WebSearchAddresses, OpenOnlyTheShopsSwitchedOnAndNothingWithoutAName) {
  EXPECT_TRUE(WebSearchAddresses(Row(kName, "X"), Switches(0, 0, 0)).empty());
  // Zero and negative switch values both mean off; the misumi case below shows that a value of 2
  // counts as on.
  EXPECT_TRUE(WebSearchAddresses(Row(kName, "X"), Switches(-1, -5, 0)).empty());
  EXPECT_TRUE(WebSearchAddresses(ToolListItem(), Switches(1, 1, 1)).empty());

  const std::vector<std::string> misumiOnly = WebSearchAddresses(Row("EM", "X"), Switches(0, 2, 0));
  ASSERT_EQ(misumiOnly.size(), 1u);
  EXPECT_EQ(misumiOnly[0], "https://jp.misumi-ec.com/vona2/result/?Keyword=EM");

  WebSearchHosts hosts;
  hosts.monotaro = "shop.example";
  // A replaced host keeps that shop's path and query unchanged.
  const std::vector<std::string> other = WebSearchAddresses(Row("EM", "X"), Switches(0, 0, 1), hosts);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0], "https://shop.example/s/?c=&q=EM+X");
}

}  // namespace
}  // namespace browser
