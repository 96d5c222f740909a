#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "search/albums/album_pairs.h"
#include "search/results/results_xml.h"

namespace sonalyne {

struct TCliOptions;

// The album pairs of a command-line run: its album match, preferred formats
// and protected folders.
TAlbumPairs CliAlbumPairs(const std::vector<TResultGroup>& groups, const TFolderFiles& listed,
                          const TCliOptions& options);

// One line per pair with tab-separated fields: folder A (the one to keep),
// folder B, shared tracks, tracks in A, tracks in B, size of A, size of B;
// every field escaped like the listing of the groups.
std::string AlbumListing(const TAlbumPairs& albums, char decimalSeparator);

// The files "Mark the other folder in every album pair" marks, in group order.
std::vector<std::filesystem::path> AlbumRemovableFiles(const TAlbumPairs& albums,
                                                       const std::vector<TResultGroup>& groups);

}  // namespace sonalyne
