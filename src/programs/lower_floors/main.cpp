// The game's lower floors (the foundation, the windows' base, the data, the content and the connection) linked alone,
// with the engine and the platform beneath them and nothing above: what they call must be theirs or handed down to
// them. It keeps a currency in a save of its own, so that what it links also runs.

#include <CLI/CLI.hpp>
#include <iostream>

#include "data/currency/data_currency.h"
#include "engine/app/headless.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/temporary_folder.h"

int main(int argc, char** argv) {
    CLI::App app("Links the game's lower floors alone, and spends gems in a save of its own.", "velmora-lower-floors");
    CLI11_PARSE(app, argc, argv);

    const TemporaryFolder folder;
    Files::SetDataFolder(folder.Path());
    Headless::Start();
    Prefs::Open();
    DataCurrency currency;
    currency.SetGems(30);
    currency.CostGem(50, {});
    Prefs::Commit();
    std::cout << "gems " << currency.Gems() << '\n';
    return currency.Gems() == 0 ? 0 : 1;
}
