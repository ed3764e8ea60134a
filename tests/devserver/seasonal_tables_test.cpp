/*
 * Checks how SeasonalTables moves the shipped season's tables in time. The tests read the shipped
 * files from the remote folder as a baseline, ask Serve for the same names at chosen moments,
 * decrypt both and compare dates, contents and versions. Serve takes the moment as an argument, so
 * no clock has to be changed. The manifest and the remote config are checked along with the
 * tables, because their hashes and versions must follow the moved bytes.
 */
#include "devserver/routes/seasonal_tables.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"

namespace {

using namespace engine;

// The form must match the table texts exactly: Time calls value() on the parse, so a text in
// another form throws and fails the test.
constexpr const char* kForm = "yyyy/MM/dd HH:mm:ss";

class SeasonalTablesTest : public ::testing::Test {
protected:
    // Gives the file's bytes as shipped, still encrypted in the case of a table; Table turns such
    // bytes into JSON.
    static std::string Packed(const std::string& name) { return Files::Read(Files::Join(kRemote, name)); }
    static Json Table(const std::string& bytes) {
        return Json::Parse(DataCipher::DecryptText(bytes, Settings::Get("data_pass_phrase")));
    }
    static DateTime Time(const Json& text) { return DateTime::TryParseExact(text.AsString(), kForm).value(); }
    // The result refers into the manifest passed in, so it is valid only as long as that manifest
    // lives. An absent id throws, which names it in the failure.
    static const Json& Loading(const Json& manifest, const std::string& id) {
        for (const Json& file : manifest["loadings"].Items()) {
            if (file["id"].AsString() == id) return file;
        }
        throw std::runtime_error(id + " is not in the manifest");
    }
    // The config holds the pointer as JSON text inside a JSON string, hence the two parses.
    static int PointerVersion(const std::string& config) {
        return Json::Parse(Json::Parse(config)["REMOTE_ROOT_FILE_METAS_ANDROID"].AsString())["version"].AsInt();
    }

    // The remote folder is expected beside the program's own folder, not inside it.
    static inline const std::string kRemote = Files::Join(Files::Parent(Files::ProgramFolder()), "remote");
    devserver::SeasonalTables tables{kRemote, Settings::Get("data_pass_phrase")};
};

// Whatever the moment, the shipped season is moved whole to hold it: a recipe collection runs then, the party in the
// season's first months, each for as long as the shipped one; the manifest names the moved tables by their own digests
// with versions above the shipped ones.
TEST_F(SeasonalTablesTest, TheSeasonHoldsTheServersMoment) {
    const Json shippedParty = Table(Packed("table_special_event.json"));
    const Json shippedBook = Table(Packed("table_event_collection.json"));
    const Json shippedManifest = Json::Parse(Packed("remote_metas.txt"));
    // The moments lie in different years and parts of the year; the last is one minute before the
    // end of February, a point by which the party is expected to be over.
    for (const DateTime now : {DateTime(2024, 6, 12, 12), DateTime(2027, 1, 10, 12), DateTime(2031, 2, 28, 23, 59)}) {
        SCOPED_TRACE(now.ToString(kForm));
        const Json party = Table(tables.Serve("table_special_event.json", now).value());
        // Only the dates may move: the length is compared, not the ends, and the event id must
        // stay.
        EXPECT_EQ(Time(party["time_to"]) - Time(party["time_from"]),
                  Time(shippedParty["time_to"]) - Time(shippedParty["time_from"]));
        EXPECT_EQ(party["event_id"], shippedParty["event_id"]);

        const Json book = Table(tables.Serve("table_event_collection.json", now).value());
        // The loop below indexes both books by the same row, so a difference in size has to stop
        // the test here.
        ASSERT_EQ(book.Size(), shippedBook.Size());
        // The shift is measured on the party and then required of every book row, so the two
        // tables cannot drift apart.
        const TimeSpan shift = Time(party["time_from"]) - Time(shippedParty["time_from"]);
        bool running = false;
        for (int row = 0; row < book.Size(); ++row) {
            const Json& moved = book.Items()[row];
            EXPECT_EQ(Time(moved["time_from"]) - Time(shippedBook.Items()[row]["time_from"]), shift);
            EXPECT_EQ(moved["ingredient_datas"], shippedBook.Items()[row]["ingredient_datas"]);
            // A row holds its start but not its end, so where one row ends as the next begins, the
            // moment belongs to the later one.
            running = running || (Time(moved["time_from"]) <= now && now < Time(moved["time_to"]));
        }
        EXPECT_TRUE(running);
        EXPECT_LE(Time(party["time_from"]), now);
        // The party runs at the 2024 and 2027 moments and is over at the 2031 one, although it
        // must have begun in all three.
        EXPECT_EQ(Time(party["time_to"]) > now, now.Year() != 2031) << "the party is over by the season's fourth month";

        const Json manifest = Json::Parse(tables.Serve("remote_metas.txt", now).value());
        for (const char* id : {"table_special_event.json", "table_event_collection.json"}) {
            const Json& entry = Loading(manifest, id);
            // The hash is the upper-case hex MD5 of the encrypted bytes as served, not of the
            // decrypted table. This is a separate call to Serve, so the same moment must give the
            // same bytes each time.
            EXPECT_EQ(entry["hash"].AsString(),
                      Strings::ToUpper(Strings::ToHex(Crypto::Md5(tables.Serve(id, now).value()))));
            EXPECT_GT(entry["version"].AsInt(), Loading(shippedManifest, id)["version"].AsInt());
        }
        // A table that does not move keeps its whole manifest entry, hash and version included.
        EXPECT_EQ(Loading(manifest, "table_global.json"), Loading(shippedManifest, "table_global.json"));
        EXPECT_GT(PointerVersion(tables.Serve("remote_config.json", now).value()),
                  PointerVersion(Packed("remote_config.json")));
        // Serve gives no value for a table it does not move, which tells the caller that there is
        // no seasonal form of it.
        EXPECT_FALSE(tables.Serve("table_global.json", now));
    }
}

// A game that took one season's tables takes the next season's, since their versions grow.
TEST_F(SeasonalTablesTest, TheNextSeasonComesWithHigherVersions) {
    const DateTime now(2024, 6, 12, 12);
    const Json book = Table(tables.Serve("table_event_collection.json", now).value());
    // One day past the end of the book's last row is taken as a moment of the next season, so the
    // rows must be in order of time.
    const DateTime later = Time(book.Items().back()["time_to"]).AddDays(1);
    EXPECT_EQ(tables.SeasonAt(later), tables.SeasonAt(now) + 1);
    const auto version = [&](const DateTime& at) {
        // The parsed manifest is a temporary that Loading refers into; it lives to the end of this
        // statement, so the version must be read out here.
        return Loading(Json::Parse(tables.Serve("remote_metas.txt", at).value()), "table_special_event.json")["version"]
            .AsInt();
    };
    EXPECT_GT(version(later), version(now));
    // The pointer's version has to grow along with the table's, in the config as in the manifest.
    EXPECT_GT(PointerVersion(tables.Serve("remote_config.json", later).value()),
              PointerVersion(tables.Serve("remote_config.json", now).value()));
}

}  // namespace
