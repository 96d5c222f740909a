#include "search/grouping/group_matches.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>

namespace sonalyne {
namespace {

// The literal procedure rescans the whole list until a pass adds nothing,
// which is quadratic in the pairs. The same result comes from ordering the
// pairs by the moment they would join: pair k joins in pass t when, scanning
// position k of pass t, one of its ends is already a member. A name that joined
// at (t, k') makes pair k join at (t, k) when k > k' (later in the same pass),
// else at (t + 1, k); the seed pair's names count as joined before pass 1.
// Taking pairs in that order is a shortest-path walk over the component.
struct TJoinTime {
  int64_t Pass;
  int64_t Slot;
  bool operator<(const TJoinTime& other) const {
    return std::tie(Pass, Slot) < std::tie(other.Pass, other.Slot);
  }
  bool operator>(const TJoinTime& other) const { return other < *this; }
};

class TDisjointSets {
 public:
  explicit TDisjointSets(size_t count) : FParent(count) {
    std::iota(FParent.begin(), FParent.end(), size_t{0});
  }
  size_t Find(size_t x) {
    while (FParent[x] != x)
      x = FParent[x] = FParent[FParent[x]];
    return x;
  }
  void Unite(size_t a, size_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) FParent[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<size_t> FParent;
};

// Numbers the sets of members linked by their sound: the parts of the group
// that stay connected without the pairs whose only rule is equal tags. Sets
// are numbered 0, 1, ... in the order of their first member.
void NumberSoundSets(TDuplicateGroup& group, const std::vector<size_t>& memberNames,
                     const std::vector<size_t>& groupEdges,
                     const std::vector<std::pair<size_t, size_t>>& edges,
                     const std::vector<TMatchReason>& edgeReasons) {
  std::unordered_map<size_t, size_t> position;
  for (size_t m = 0; m < memberNames.size(); ++m)
    position.emplace(memberNames[m], m);
  TDisjointSets sets(memberNames.size());
  for (const size_t e : groupEdges) {
    const TMatchRule rule = edgeReasons[e].Rule;
    if (rule == TMatchRule::SameTags || rule == TMatchRule::None) continue;
    sets.Unite(position.at(edges[e].first), position.at(edges[e].second));
  }
  // Each set's root is its first member, so its number follows from it.
  std::vector<int32_t> numbers(memberNames.size(), -1);
  int32_t next = 0;
  for (size_t m = 0; m < memberNames.size(); ++m) {
    int32_t& number = numbers[sets.Find(m)];
    if (number < 0) number = next++;
    group.Members[m].SoundSet = number;
  }
}

}  // namespace

std::vector<TDuplicateGroup> GroupDuplicates(TMatchesList& matches) {
  // Number the names and collect the usable pairs in list order.
  std::unordered_map<std::string, size_t> ids;
  std::vector<std::filesystem::path> names;
  std::vector<int64_t> indexes;  // by name: its position in the file list, when a pair told it
  std::vector<std::pair<size_t, size_t>> edges;
  std::vector<TMatchReason> edgeReasons;
  const auto idOf = [&](const std::filesystem::path& name, int64_t index) {
    const auto [it, added] = ids.try_emplace(name.native(), names.size());
    if (added) {
      names.push_back(name);
      indexes.push_back(-1);
    }
    if (indexes[it->second] < 0) indexes[it->second] = index;
    return it->second;
  };
  for (size_t slot = 0; slot < matches.size(); ++slot) {
    TMatchItem& item = matches[slot];
    if (item.FileName1.empty() || item.FileName2.empty()) continue;
    edges.emplace_back(idOf(item.FileName1, item.Index1), idOf(item.FileName2, item.Index2));
    edgeReasons.push_back(item.Reason);
    item.FileName1.clear();
    item.FileName2.clear();
  }

  // A pair found from both sides, or by rules that look at it in one order,
  // may come with two reasons; it shows the one that comes first, whichever
  // entry joins its file.
  std::map<std::pair<size_t, size_t>, TMatchReason> pairReasons;
  for (size_t e = 0; e < edges.size(); ++e) {
    const auto key = std::minmax(edges[e].first, edges[e].second);
    const auto [it, added] = pairReasons.try_emplace(key, edgeReasons[e]);
    if (!added && edgeReasons[e].Precedes(it->second)) it->second = edgeReasons[e];
  }
  for (size_t e = 0; e < edges.size(); ++e)
    edgeReasons[e] = pairReasons[std::minmax(edges[e].first, edges[e].second)];

  TDisjointSets sets(names.size());
  std::vector<std::vector<size_t>> edgesOfName(names.size());
  for (size_t e = 0; e < edges.size(); ++e) {
    sets.Unite(edges[e].first, edges[e].second);
    edgesOfName[edges[e].first].push_back(e);
    edgesOfName[edges[e].second].push_back(e);
  }

  std::vector<TDuplicateGroup> groups;
  std::vector<bool> componentDone(names.size(), false);
  std::vector<bool> edgeDone(edges.size(), false);
  std::vector<bool> isMember(names.size(), false);
  std::vector<TJoinTime> memberTime(names.size());
  using TQueued = std::pair<TJoinTime, size_t>;
  for (size_t seed = 0; seed < edges.size(); ++seed) {
    const size_t component = sets.Find(edges[seed].first);
    if (componentDone[component]) continue;
    componentDone[component] = true;

    TDuplicateGroup group;
    std::vector<size_t> memberNames;
    std::vector<size_t> groupEdges;
    std::priority_queue<TQueued, std::vector<TQueued>, std::greater<>> queue;
    // Joins a name through pair `via`.
    const auto join = [&](size_t name, TJoinTime time, size_t via) {
      if (isMember[name]) return;
      isMember[name] = true;
      memberTime[name] = time;
      group.Members.push_back(TMatchMember{names[name], indexes[name], edgeReasons[via], {}});
      memberNames.push_back(name);
      for (size_t e : edgesOfName[name]) {
        if (edgeDone[e]) continue;
        const auto slot = static_cast<int64_t>(e);
        const bool samePass = time.Pass >= 1 && slot > time.Slot;
        queue.push({{samePass ? time.Pass : time.Pass + 1, slot}, e});
      }
    };
    edgeDone[seed] = true;
    groupEdges.push_back(seed);
    join(edges[seed].first, {0, -1}, seed);
    join(edges[seed].second, {0, -1}, seed);
    while (!queue.empty()) {
      const auto [time, e] = queue.top();
      queue.pop();
      if (edgeDone[e]) continue;
      edgeDone[e] = true;
      groupEdges.push_back(e);
      join(edges[e].first, time, e);
      join(edges[e].second, time, e);
    }
    NumberSoundSets(group, memberNames, groupEdges, edges, edgeReasons);
    groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<TMatchGroup> GroupMatches(TMatchesList& matches) {
  return GroupPaths(GroupDuplicates(matches));
}

std::vector<TMatchGroup> GroupMatches(TMatchesListHolder& holder) {
  TMatchesList& matches = holder.Matches();
  matches.resize(holder.Count());
  return GroupMatches(matches);
}

}  // namespace sonalyne
