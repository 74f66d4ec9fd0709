#include "platform/odbc/SingleStatement.h"

#include <gtest/gtest.h>

using platform::odbc::HoldsOneStatement;
using platform::odbc::IsReadToItsEnd;

TEST(SingleStatement, ASemicolonPassesOnlyInsideAPlainQuotedText) {
  const struct {
    const char* sql;
    bool one;
  } cases[] = {
      {"select count(ID) from T where NAME like '%ボール%' order by DIA", true},
      {"select * from T where NAME = 'it''s' and CODE like '%--%'", true},  // no ';' at all
      {"select * from T where NAME like '%;%'", true},
      {"select * from T where NAME = 'a'';b'", true},
      {"select * from T where 1=0; commit; begin read write; select lo_create(0)", false},
      {"select * from T where 1=0;", false},
      {"select * from T where NAME = 'a'';'; select 2", false},
      {"select * from T where 1=0 -- '\n; select 2 --'", false},
      {"select * from T where 1=0 /* ' */ ; select 2 /* ' */", false},
      {"select * from T where \"it's\" = 1; select ';'", false},
      {"select * from T where NAME = E'\\'' || '; select 2; --'", false},
      {"select * from T where NAME = $$;$$", false},
      {"select * from T where NAME = $q$'$q$; select 2 --'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsOneStatement(c.sql), c.one) << c.sql;
}

TEST(SingleStatement, ACommentOpenerPassesOnlyInsideAPlainQuotedTextAndANulNowhere) {
  const struct {
    const char* sql;
    bool toItsEnd;
  } cases[] = {
      {"select * from T where DIA > 1 order by DIA", true},
      {"select * from T where NAME like '%--%' and CODE like '/*%' order by DIA", true},
      {"select * from T where NAME = 'it''s -- /*' order by DIA", true},
      {"select * from T where DIA = 5 - -1 and DIA / 2 * 3 = 1", true},
      {"select * from T where DIA = 2 -- the rest\norder by DIA", false},
      {"select * from T where DIA = 2 /* the rest */ order by DIA", false},
      {"select * from T where DIA = 5--1", false},
      {"select * from T where NAME = '--' and 1=1 --'", false},
      {"select * from T where NAME = 'it''s' -- '", false},
      {"select * from T where NAME = E'\\'' -- '", false},
      {"select * from T where NAME = $$ ' $$ -- '", false},
      {"select * from T where \"it's\" = 1 -- '", false},
      {"select * from T where NAME like '%--%' and \"CODE\" = 'x'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsReadToItsEnd(c.sql), c.toItsEnd) << c.sql;
  using namespace std::string_view_literals;
  EXPECT_FALSE(IsReadToItsEnd("select * from T where DIA = 2 \0order by DIA"sv));
  EXPECT_FALSE(IsReadToItsEnd("select * from T where NAME = '\0' order by DIA"sv));
}
