#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/render/sprite.h"

namespace engine {

/// One file of assets/skeletons/, laid over those it extends. It is shared, and never changes once read.
class SkeletonData {
public:
    struct Part {
        std::string name;
        int parent = -1;
        Vec2 at;
        float rotation = 0;
        Vec2 scale{1, 1};
        Vec2 offset;
        bool additive = false;
    };

    /// What a sprite name stands for in one skin.
    struct Attachment {
        Sprite sprite;
        /// Takes the place of the part's own.
        std::optional<Vec2> offset;
        Color color;
    };

    /// By its path without the extension: "customers/anna". Throws an Error when it is missing or broken.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    static bool Exists(std::string_view name);

    const std::string& Name() const { return name_; }
    const std::vector<Animation>& Animations() const { return animations_.All(); }
    const Animation* FindAnimation(std::string_view name) const { return animations_.Find(name); }
    float Mix() const { return mix_; }
    float Scale() const { return scale_; }

    /// Parents come before their children.
    const std::vector<Part>& Parts() const { return parts_; }
    /// -1 when there is none.
    int FindPart(std::string_view name) const;
    /// Part numbers from the back to the front.
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    const std::vector<Pose>& SetupPose() const { return setupPose_; }

    const std::string& FirstSkin() const { return firstSkin_; }
    bool HasSkin(const std::string& name) const { return skins_.contains(name); }
    /// One for each sprite number. The names that no atlas has are added to `missing`.
    std::vector<Attachment> Attachments(const std::string& skin, std::vector<std::string>& missing) const;

private:
    struct Replacement {
        std::string sprite;
        std::optional<Vec2> offset;
        Color color;
    };
    struct Skin {
        std::vector<std::string> atlases;
        std::map<std::string, Replacement> replacements;
    };

    void Read(const Json& document);
    int ReadPart(const Json& parts, const std::string& name, int depth);
    Skin ReadSkin(const Json& json, Skin below) const;

    std::string name_;
    std::vector<Part> parts_;
    std::vector<int> drawOrder_;
    std::vector<Pose> setupPose_;
    AnimationSet animations_;
    std::map<std::string, Skin> skins_;
    std::string firstSkin_ = "default";
    float mix_ = 0.1f;
    float scale_ = 1;
};

}  // namespace engine
