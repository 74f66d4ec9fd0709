#include "platform/odbc/SingleStatement.h"

#include <gtest/gtest.h>

using platform::odbc::HoldsOneStatement;
using platform::odbc::IsReadToItsEnd;

// The readers of a statement's text: the server (with standard_conforming_strings on or off, as
// any statement of the session may set it) and the driver, which takes only an upper-case E for
// an escape string's, also at the end of a word, and reads a doubled quote as a text that ends and
// one that begins. A mark passes inside a quoted text or name only where they all agree on it.
TEST(SingleStatement, ASemicolonPassesOnlyInsideAQuotedTextOrName) {
  const struct {
    const char* sql;
    bool one;
  } cases[] = {
      {"select count(ID) from T where NAME like '%ボール%' order by DIA", true},
      {"select * from T where NAME = 'it''s' and CODE like '%--%'", true},  // no ';' at all
      {"select * from T where NAME like '%;%'", true},
      {"select * from T where NAME = 'a'';b'", true},
      {"select * from T where CODE like '%\\_%' and NAME like '%;%'", true},
      {"select * from T where \"na;me\" = 'x' and \"it\"\"s\" like '%;%'", true},
      {"select * from T where NAME = E'\\'' || '; select 2; --'", true},
      {"select * from T where 1=0; commit; begin read write; select lo_create(0)", false},
      {"select * from T where 1=0;", false},
      {"select * from T where NAME = 'a'';'; select 2", false},
      {"select * from T where 1=0 -- '\n; select 2 --'", false},
      {"select * from T where 1=0 /* ' */ ; select 2 /* ' */", false},
      {"select * from T where \"it's\" = 1; select ';'", false},
      {"select * from T where NAME = e'\\'' || '; select 2; --'", false},
      {"select * from T where NAME = '\\'; select 2 --'", false},
      {"select * from T where NAME = $$;$$", false},
      {"select * from T where NAME = $q$'$q$; select 2 --'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsOneStatement(c.sql), c.one) << c.sql;
}

TEST(SingleStatement, ACommentOpenerPassesOnlyInsideAQuotedTextOrNameAndANulNowhere) {
  const struct {
    const char* sql;
    bool toItsEnd;
  } cases[] = {
      {"select * from T where DIA > 1 order by DIA", true},
      {"select * from T where NAME like '%--%' and CODE like '/*%' order by DIA", true},
      {"select * from T where NAME = 'it''s -- /*' order by DIA", true},
      {"select * from T where DIA = 5 - -1 and DIA / 2 * 3 = 1", true},
      {"select * from T where NAME like '%R0.5--%' and CODE like '%\\_%'", true},
      {"select * from T where NAME like '%--%' and \"CODE\" = 'x'", true},
      {"select * from T where \"name\" like '%--%' and \"a\\\"\"--\" = '/*'", true},
      {"select * from T where NAME like '%\\\\' and CODE like '%--%'", true},
      {"select * from T where NAME like E'%\\'--%' and CODE like E'%\\\\' || '/*'", true},
      {"select * from T where DIA = 2 -- the rest\norder by DIA", false},
      {"select * from T where DIA = 2 /* the rest */ order by DIA", false},
      {"select * from T where DIA = 5--1", false},
      {"select * from T where NAME = '--' and 1=1 --'", false},
      {"select * from T where NAME = 'it''s' -- '", false},
      {"select * from T where NAME = E'\\'' -- '", false},
      {"select * from T where NAME = $$ ' $$ -- '", false},
      {"select * from T where \"it's\" = 1 -- '", false},
      {"select * from T where NAME like '%\\' -- '", false},
      {"select * from T where NAME = e'\\'' || ' -- '", false},
      {"select * from T where NAME = xE'\\'' || ' -- '", false},
      {"select * from T where NAME = 1E'\\'' || ' -- '", false},
      {"select * from T where NAME = E'a''\\'' || ' -- '", false},
      {"select * from T where NAME = $q$x$q$ and CODE like '%--%'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsReadToItsEnd(c.sql), c.toItsEnd) << c.sql;
  using namespace std::string_view_literals;
  EXPECT_FALSE(IsReadToItsEnd("select * from T where DIA = 2 \0order by DIA"sv));
  EXPECT_FALSE(IsReadToItsEnd("select * from T where NAME = '\0' order by DIA"sv));
}
