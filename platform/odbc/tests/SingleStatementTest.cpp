#include "platform/odbc/SingleStatement.h"

#include <gtest/gtest.h>

using platform::odbc::HoldsOneStatement;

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
