#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

// Skeleton data out of a bundle. `name` is what Skeleton::SetData takes.
struct SkeletonDataAsset {
    explicit operator bool() const { return !name.empty(); }

    std::string name;
};

// The types that can be taken out of a bundle. A missing object gives an empty one.
template <class T>
struct BundleObject;

// A template, to pass to Instantiate.
template <>
struct BundleObject<Ref<Node>> {
    static constexpr AssetKind kKind = AssetKind::Template;
    static Ref<Node> From(const Asset& asset);
};

template <>
struct BundleObject<Atlas> {
    static constexpr AssetKind kKind = AssetKind::Atlas;
    static Atlas From(const Asset& asset) { return Atlas::From(asset); }
};

template <>
struct BundleObject<AudioClip> {
    static constexpr AssetKind kKind = AssetKind::Sound;
    static AudioClip From(const Asset& asset) { return AudioClip::From(asset); }
};

template <>
struct BundleObject<SkeletonDataAsset> {
    static constexpr AssetKind kKind = AssetKind::Skeleton;
    static SkeletonDataAsset From(const Asset& asset) { return {asset ? asset.Name() : ""}; }
};

template <class T>
T LoadAsset(const Bundle& bundle, std::string_view name) {
    return BundleObject<T>::From(bundle.Find(BundleObject<T>::kKind, name));
}

template <class T>
std::vector<T> LoadAllAssets(const Bundle& bundle) {
    std::vector<T> objects;
    for (const Asset& asset : bundle.All(BundleObject<T>::kKind)) objects.push_back(BundleObject<T>::From(asset));
    return objects;
}
