#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace devserver {

/// The special event's and the recipe collection's tables on the server's clock. The shipped season (from the
/// earliest start to the latest end of the two tables) is moved by whole seasons so that the moment falls in it, and
/// the manifest and the remote configuration name the moved tables with versions that grow with the season, so that a
/// game takes them once a season with the rest of its loading files. The tables are enciphered with the game's data
/// pass phrase, which the server is given as a setting.
class SeasonalTables {
public:
    SeasonalTables(std::string remoteFolder, std::string passPhrase);

    /// The bytes to send for a file of the file host at that moment, or nothing when the file does not move.
    std::optional<std::string> Serve(const std::string& name, const engine::DateTime& now) const;
    /// The whole seasons by which the shipped tables are moved at that moment.
    int SeasonAt(const engine::DateTime& now) const;

private:
    struct Season;
    struct Made;
    std::shared_ptr<const Season> Moved(int season) const;

    std::string remoteFolder_;
    std::string passPhrase_;
    engine::DateTime shippedStart_;
    double seasonDays_ = 0;
    std::shared_ptr<Made> made_;
};

}  // namespace devserver
