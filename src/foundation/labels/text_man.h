#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent_static.h"

namespace Vostrel {

// A small table of fixed texts by id, for tools that do without the game's terms. Whatever is missing throws.
class TextMan : public SingletonPersistentStatic<TextMan> {
    COMPONENT(TextMan, SingletonPersistentStatic<TextMan>);

    struct Text {
        Text() = default;
        Text(std::string textId, std::vector<std::string> translations);

        bool Equals(int otherHash);
        const std::string& Get() const;

        std::string id;
        // One for each language.
        std::vector<std::string> texts;
        // Of the id; 0 until it is needed.
        int hash = 0;
        FIELDS(id, texts, hash);
    };

    struct Data {
        const std::string& Get(std::string_view id);

        std::vector<Text> texts;
        FIELDS(texts);
    };

    static std::string Get(std::string_view id);

    static inline int LangIndex = 0;
    static inline const engine::FreshStart::Keep atLaunch{LangIndex};
    Data data;
};

namespace Utilities {

void SetLocalText(Ref<Text> label, std::string_view idText);

}  // namespace Utilities
}  // namespace Vostrel
