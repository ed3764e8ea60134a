/*
 * Poses a skeleton and draws it. PresentPose works out the channel values of each part, PlaceParts
 * turns them into transforms, and Draw paints the parts from back to front with the sprites of the
 * worn skin. Poses, transforms and parts share one index, the part number. PartTransform takes the
 * same path for a single part, which is how BoneFollower keeps its node on a bone.
 */
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

void DrawFilled(Painter& painter, const Sprite& sprite, Rect box, const Affine& placement, Color color, float fill) {
    if (fill >= 1) return painter.DrawSprite(sprite, box, placement, color);
    const SpriteUv& uv = sprite.Uv();
    // The sprite is cut from the top, and the texture by the same share, so it isn't squeezed. For
    // a box from -10 to 10 and a fill of 0.25 the upper edge lies at -5.
    const float top = Lerp(box.min.y, box.max.y, fill);
    const float topV = Lerp(uv.bottom, uv.top, fill);
    const Painter::Corner corners[] = {
        {placement.Apply(box.min), {uv.left, uv.bottom}},
        {placement.Apply({box.max.x, box.min.y}), {uv.right, uv.bottom}},
        {placement.Apply({box.max.x, top}), {uv.right, topV}},
        {placement.Apply({box.min.x, top}), {uv.left, topV}},
    };
    painter.DrawPolygon(sprite.GetTexture().get(), corners, color);
}

}  // namespace

Affine Skeleton::PartTransform(std::string_view name) {
    const int part = Data() ? data_->FindPart(name) : -1;
    if (part < 0) throw Error(Format("Skeleton \"{}\" has no part \"{}\"", data, name));
    // The result is in the skeleton's local space; BoneFollower converts it to world space.
    return PlaceParts(PresentPose())[part];
}

void Skeleton::Draw(Painter& painter) {
    if (!data_) return;
    if (attachments_.empty()) FindAttachments();

    const std::vector<SkeletonData::Part>& parts = data_->Parts();
    std::vector<Pose> poses = PresentPose();
    const std::vector<Affine> places = PlaceParts(poses);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parents come first, so the parent's alpha already includes its own ancestors. Alphas of
        // 0.5, 0.5 and 1 down a chain become 0.5, 0.25 and 0.25.
        const float above = parts[i].parent < 0 ? 1 : poses[parts[i].parent][Channel::Alpha];
        poses[i][Channel::Alpha] = Clamp01(poses[i][Channel::Alpha]) * above;
    }

    const Material ownMaterial = painter.material;
    for (int i : data_->DrawOrder()) {
        const Pose& pose = poses[i];
        const SkeletonData::Attachment& attachment = attachments_[static_cast<int>(pose[Channel::Sprite])];
        Color tint = pose.Tint() * attachment.color;
        tint.a *= pose[Channel::Alpha];
        // Unlike alpha, Fill and Active are read from the part's own pose alone, so children of a
        // part skipped for these are still drawn.
        if (!attachment.sprite || tint.a <= 0 || pose[Channel::Fill] <= 0 || pose[Channel::Active] == 0) continue;

        const Vec2 centre = attachment.offset.value_or(parts[i].offset);
        const Vec2 half = attachment.sprite.Size() / 2;
        painter.material = parts[i].additive ? Material::Additive : ownMaterial;
        DrawFilled(painter, attachment.sprite, {centre - half, centre + half}, places[i], tint, pose[Channel::Fill]);
    }
}

std::vector<Pose> Skeleton::PresentPose() const {
    if (!current_) return earlierPose_.empty() ? data_->SetupPose() : earlierPose_;

    std::vector<Pose> poses = data_->SetupPose();
    current_->GetAnimation().Apply(current_->PoseTime(), poses);
    // The comparison also keeps a mix time of 0 from being divided by. With a mix of 0.1, a
    // mixTime_ of 0.025 gives a share of 0.25.
    if (!earlierPose_.empty() && mixTime_ < data_->Mix()) {
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i].BlendFrom(earlierPose_[i], mixTime_ / data_->Mix());
    }
    return poses;
}

std::vector<Affine> Skeleton::PlaceParts(const std::vector<Pose>& poses) const {
    // Flips and the overall scale go into the root alone and reach each part through its chain of
    // parents.
    const Affine root = Affine::From({}, 0, Vec2{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f} * data_->Scale());
    std::vector<Affine> places;
    places.reserve(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const SkeletonData::Part& part = data_->Parts()[i];
        const Pose& pose = poses[i];
        const Affine local =
            Affine::From(part.at + Vec2{pose[Channel::X], pose[Channel::Y]}, part.rotation + pose[Channel::Rot],
                         part.scale * Vec2{pose[Channel::ScaleX], pose[Channel::ScaleY]});
        // Reads the parent's finished place, so it needs parents to have lower numbers than their
        // children.
        places.push_back((part.parent < 0 ? root : places[part.parent]) * local);
    }
    return places;
}

// Missing sprites are logged but stop nothing: their attachments stay empty and Draw skips them.
// Draw calls this only while attachments_ is empty, so the errors don't repeat in each frame.
void Skeleton::FindAttachments() {
    std::vector<std::string> missing;
    attachments_ = data_->Attachments(wornSkin_, missing);
    for (const std::string& name : missing) {
        Log::Error(Format("Skeleton \"{}\" has no sprite \"{}\" in skin \"{}\"", data_->Name(), name, wornSkin_));
    }
}

COMPONENT_FIELDS(BoneFollower, skeleton, bone);

void BoneFollower::LateUpdate() {
    if (skeleton) node().SetPosition(skeleton->node().LocalToWorld(skeleton->PartTransform(bone).origin));
}

}  // namespace engine
