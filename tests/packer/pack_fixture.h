/*
 * Gives each test a temporary folder with sources under in, packed output under out, and the
 * packer's cache and the engine's data beside them. Tests write with Put, then call Pack, which
 * also points the engine at the new output.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "packer/pack.h"
#include "packer/source.h"

/// A small source tree of the test's own under the game's real bundle rules. The engine reads what it packs.
class PackFixture : public testing::Test {
protected:
    PackFixture() {
        // mkdtemp overwrites the six X in root itself, so paths must be built from root after this
        // call.
        if (!mkdtemp(root.data())) throw engine::IoError("no temporary folder");
        engine::Files::SetDataFolder(root + "/data");
        // Three levels up from the test program, so this depends on where the build puts it.
        const std::string repository = engine::Files::ProgramFolder() + "/../../..";
        Put("bundles.json", engine::Files::Read(repository + "/assets/bundles.json"));
    }

    ~PackFixture() override { engine::Files::DeleteFolder(root); }

    void Put(const std::string& path, const std::string& text) { engine::Files::Write(root + "/in/" + path, text); }

    void PutSquare(const std::string& path, const std::string& fill, int side = 8) {
        Put(path, engine::Format(R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                                 side, fill));
    }

    int Pack() {
        // Returns 0 when nothing had to change. If the packer throws, the engine's folder stays as
        // it was.
        const int changed = packer::Pack({root + "/in", root + "/out", root + "/cache"});
        engine::Resources::SetFolder(root + "/out/assets");
        return changed;
    }

    std::string Remote(const std::string& path) const { return root + "/out/remote/" + path; }

    std::string root = testing::TempDir() + "velmora-pack-XXXXXX";
};
