#include "search/grouping/group_matches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace sonalyne {
namespace {

// The grouping exactly as the procedure reads: for each unused pair in order,
// seed a group with it and pass over the list until a pass adds nothing.
bool MergeIntoGroupReference(TMatchesList& matches, TMatchGroup& group) {
  bool changed = false;
  for (auto& item : matches) {
    if (item.FileName1.empty() || item.FileName2.empty()) continue;
    const bool touches = std::any_of(group.begin(), group.end(), [&](const auto& member) {
      return member == item.FileName1 || member == item.FileName2;
    });
    if (!touches) continue;
    if (std::find(group.begin(), group.end(), item.FileName1) == group.end()) group.push_back(item.FileName1);
    if (std::find(group.begin(), group.end(), item.FileName2) == group.end()) group.push_back(item.FileName2);
    item.FileName1.clear();
    item.FileName2.clear();
    changed = true;
  }
  return changed;
}

std::vector<TMatchGroup> GroupMatchesReference(TMatchesList matches) {
  std::vector<TMatchGroup> groups;
  for (auto& item : matches) {
    if (item.FileName1.empty() || item.FileName2.empty()) continue;
    TMatchGroup group = {item.FileName1, item.FileName2};
    item.FileName1.clear();
    item.FileName2.clear();
    while (MergeIntoGroupReference(matches, group)) {
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

TMatchesList Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  TMatchesList list;
  for (const auto& [a, b] : pairs)
    list.push_back({a, b});
  return list;
}

TEST(GroupMatchesTest, Cases) {
  struct TCase {
    TMatchesList Pairs;
    std::vector<TMatchGroup> Groups;
  };
  const TCase cases[] = {
      {Pairs({{"a", "b"}, {"c", "d"}, {"b", "c"}}), {{"a", "b", "c", "d"}}},
      {Pairs({{"a", "b"}, {"b", "a"}}), {{"a", "b"}}},
      {Pairs({{"a", "b"}, {"x", "y"}, {"c", "a"}}), {{"a", "b", "c"}, {"x", "y"}}},
      // e joins in the first pass, d in the second, c in the third.
      {Pairs({{"a", "b"}, {"c", "d"}, {"d", "e"}, {"b", "e"}}), {{"a", "b", "e", "d", "c"}}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    TMatchesList pairs = c.Pairs;
    EXPECT_EQ(GroupMatches(pairs), c.Groups);
    EXPECT_EQ(GroupMatchesReference(c.Pairs), c.Groups);
  }
}

TEST(GroupMatchesTest, AgreesWithTheLiteralProcedureOnRandomLists) {
  std::mt19937 random(20261212);
  for (int round = 0; round < 400; ++round) {
    const int files = 2 + static_cast<int>(random() % 40);
    const int pairs = static_cast<int>(random() % 60);
    TMatchesList list;
    for (int p = 0; p < pairs; ++p) {
      const auto a = random() % files, b = random() % files;
      if (a == b) continue;
      list.push_back({"/m/" + std::to_string(a), "/m/" + std::to_string(b)});
    }
    TMatchesList copy = list;
    ASSERT_EQ(GroupMatches(copy), GroupMatchesReference(list)) << "round " << round;
  }
}

TEST(GroupMatchesTest, EachMemberCarriesTheReasonOfThePairThatJoinedIt) {
  const TMatchReason content{TMatchRule::SameContent}, tags{TMatchRule::SameTags};
  const TMatchReason acoustic{TMatchRule::Acoustic, 91}, fingerprint{TMatchRule::Fingerprint, 97};
  // d joins through (c, d); (b, a) repeats the seed pair with a reason shown
  // earlier, which the seed's two members take; (a, c) is seen from both
  // sides with different similarities.
  TMatchesList list = {{"a", "b", 0, 1, tags},
                       {"c", "d", 2, 3, fingerprint},
                       {"a", "c", 0, 2, acoustic},
                       {"b", "a", 1, 0, content},
                       {"c", "a", 2, 0, {TMatchRule::Acoustic, 93}},
                       {"x", "y", -1, -1, {}}};
  TMatchesList copy = list;
  const std::vector<TDuplicateGroup> groups = GroupDuplicates(list);
  ASSERT_EQ(groups.size(), 2u);
  const auto& members = groups[0].Members;
  ASSERT_EQ(members.size(), 4u);
  const TMatchMember expected[] = {{"a", 0, content, {}},
                                   {"b", 1, content, {}},
                                   {"c", 2, {TMatchRule::Acoustic, 93}, {}},
                                   {"d", 3, fingerprint, {}}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(members[k].FileName, expected[k].FileName);
    EXPECT_EQ(members[k].Index, expected[k].Index);
    EXPECT_EQ(members[k].Reason, expected[k].Reason) << k;
  }
  EXPECT_EQ(groups[1].Members[0].Index, -1);
  EXPECT_FALSE(groups[1].Members[1].Reason.Matched());
  // The paths are the groups GroupMatches gives.
  EXPECT_EQ(GroupPaths(groups), GroupMatches(copy));
}

TEST(GroupMatchesTest, MembersLinkedBySoundShareASetAndTagsAloneLinkNone) {
  const TMatchReason tags{TMatchRule::SameTags}, acoustic{TMatchRule::Acoustic, 95};
  // a-b and c-d sound alike; the two pairs, and e, are held together by tags
  // alone (a-e is equal tags too, though e sounds like nothing here).
  TMatchesList list = {{"a", "b", 0, 1, acoustic},
                       {"a", "c", 0, 2, tags},
                       {"c", "d", 2, 3, {TMatchRule::SameContent}},
                       {"a", "e", 0, 4, tags},
                       {"b", "c", 1, 2, tags}};
  const std::vector<TDuplicateGroup> groups = GroupDuplicates(list);
  ASSERT_EQ(groups.size(), 1u);
  std::map<std::string, int32_t> sets;
  for (const TMatchMember& member : groups[0].Members)
    sets[member.FileName.native()] = member.SoundSet;
  EXPECT_EQ(sets, (std::map<std::string, int32_t>{{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 2}}));
}

TEST(GroupMatchesTest, HolderIsEmptiedAndOnlyUsedSlotsCount) {
  TMatchesListHolder holder;
  holder.Add("/a", "/b");
  holder.Add("/b", "/c");
  const auto groups = GroupMatches(holder);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0], (TMatchGroup{"/a", "/b", "/c"}));
}

}  // namespace
}  // namespace sonalyne
