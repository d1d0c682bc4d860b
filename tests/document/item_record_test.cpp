#include "document/item_record.h"

#include <gtest/gtest.h>

namespace vornet::document {
namespace {

TEST(ItemRecord, LooksUpValuesByNameIgnoringCase) {
  const ItemRecord record =
      ItemRecord::FromText("N=S,DipDir=NE,M=1000000000000000000400");
  EXPECT_EQ(record.Value("N"), "S");
  EXPECT_EQ(record.Value("dipdir"), "NE");
  EXPECT_EQ(record.Value("m"), "1000000000000000000400");
  EXPECT_FALSE(record.Find("X").has_value());
  EXPECT_EQ(record.Value("X"), "");
  EXPECT_FALSE(record.Has("Dip"));  // a prefix of a name is not the name
}

TEST(ItemRecord, NameEndsAtTheFirstEqualsSign) {
  const ItemRecord record = ItemRecord::FromText("M=a=b,N,N=P,empty=");
  EXPECT_EQ(record.Value("M"), "a=b");
  EXPECT_EQ(record.Value("N"), "P");  // the bare "N" entry has no name
  ASSERT_TRUE(record.Find("empty").has_value());
  EXPECT_EQ(*record.Find("empty"), "");
}

TEST(ItemRecord, SetReplacesInPlaceOrAppends) {
  ItemRecord record = ItemRecord::FromText("N=C,M=1000000000000000000400");
  record.Set("N", "S");
  record.Set("DipDir", "NW");
  // The order a conversion to strike/dip leaves: N, M, DipDir.
  EXPECT_EQ(record.ToText(), "N=S,M=1000000000000000000400,DipDir=NW");
  record.Set("dipdir", "E");  // first entry of that name, case-blind
  EXPECT_EQ(record.ToText(), "N=S,M=1000000000000000000400,dipdir=E");
}

TEST(ItemRecord, EraseRemovesEveryEntryOfTheName) {
  ItemRecord record = ItemRecord::FromText("N=S,DipDir=N,M=1,DIPDIR=S");
  record.Erase("DipDir");
  EXPECT_EQ(record.ToText(), "N=S,M=1");
  record.Erase("absent");
  EXPECT_EQ(record.ToText(), "N=S,M=1");
}

TEST(ItemRecord, ValuesNeedingQuotesRoundTrip) {
  ItemRecord record;
  record.Set("Note", "a, \"b\" c");
  const std::string text = record.ToText();
  EXPECT_EQ(text, "\"Note=a, \"\"b\"\" c\"");
  EXPECT_EQ(ItemRecord::FromText(text).Value("Note"), "a, \"b\" c");
}

}  // namespace
}  // namespace vornet::document
