#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {
namespace {

std::mutex linksMutex;
std::unordered_map<const TypeInfo*, bool> recordsWithLinks;

// Whether a value of this type can hold a link to be pointed at the copy. A record is looked into once, through
// `value`; most, such as colours and sizes, hold none, and need no walk through their members in each copy. An element
// of a record type that no value has shown yet counts as holding links.
bool MayHoldLinks(const TypeInfo& type, void* value) {
    switch (type.kind) {
        case TypeInfo::Kind::Link:
            return true;
        case TypeInfo::Kind::List:
        case TypeInfo::Kind::Map:
        case TypeInfo::Kind::Nullable:
            return MayHoldLinks(type.element(), nullptr);
        case TypeInfo::Kind::Record: {
            {
                const std::lock_guard lock(linksMutex);
                if (const auto known = recordsWithLinks.find(&type); known != recordsWithLinks.end()) {
                    return known->second;
                }
            }
            if (!value) return true;
            FieldList members;
            type.listFields(value, members);
            const bool holds = std::ranges::any_of(
                members.fields, [](const Field& member) { return MayHoldLinks(*member.type, member.address); });
            const std::lock_guard lock(linksMutex);
            recordsWithLinks[&type] = holds;
            return holds;
        }
        default:
            return false;
    }
}

struct FieldPlace {
    std::ptrdiff_t offset;
    // Null for a run of fields that are copied as their bytes are: one copy where each was assigned through its type.
    const TypeInfo* type;
    /// Whether it may hold links, which point at the copies once the whole tree is copied.
    bool relinked;
    std::size_t size = 0;
};
using FieldPlaces = std::vector<FieldPlace>;

std::mutex placesMutex;
std::unordered_map<const ComponentType*, std::optional<FieldPlaces>> fieldPlaces;

// Each original's copy, by the original's address, in one block sized for the whole tree: a map that made an entry
// of its own for each node and component, and grew as the walk went, was a fifth of instancing a window. The block is
// kept for the next clone and cleared as it is handed back: a window's table is larger than what the allocator keeps
// in its heap, so a fresh one was mapped, faulted in page by page and zeroed one slot at a time for each window.
class Copies {
public:
    explicit Copies(std::size_t count) : table_(spare.exchange(nullptr)) {
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        mask_ = size - 1;
        if (!table_) table_ = new std::vector<Slot>;
        if (table_->size() < size) table_->resize(size);
    }

    ~Copies() {
        std::fill_n(table_->begin(), mask_ + 1, Slot{});
        delete spare.exchange(table_);
    }

    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;

    void Add(const Object* original, Object* copy) {
        std::vector<Slot>& slots = *table_;
        std::size_t slot = SlotOf(original);
        while (slots[slot].original && slots[slot].original != original) slot = (slot + 1) & mask_;
        slots[slot] = {original, copy};
    }

    Object* Find(const Object* original) const {
        if (!original) return nullptr;
        const std::vector<Slot>& slots = *table_;
        for (std::size_t slot = SlotOf(original); slots[slot].original; slot = (slot + 1) & mask_) {
            if (slots[slot].original == original) return slots[slot].copy;
        }
        return nullptr;
    }

private:
    struct Slot {
        const Object* original = nullptr;
        Object* copy = nullptr;
    };

    std::size_t SlotOf(const Object* original) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(original);
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask_;
    }

    // One clone at a time takes it; a clone made while another runs has a table of its own.
    static inline std::atomic<std::vector<Slot>*> spare{nullptr};

    std::vector<Slot>* table_;
    std::size_t mask_ = 0;
};

std::size_t CountObjects(const Node& node) {
    std::size_t count = 1 + node.Components().size();
    for (const Shared<Node>& child : node.ChildList()) count += CountObjects(*child);
    return count;
}

}  // namespace

class Cloner {
public:
    // `objects`: the nodes and components of the tree, which size its lists once.
    explicit Cloner(std::size_t objects) : copies_(objects) { copiedFields_.reserve(objects / 2); }

    Shared<Node> Clone(const Node& original) {
        const Shared<Node> copy = CopyTree(original);
        for (const Field& field : copiedFields_) Relink(field);
        return copy;
    }

private:
    Shared<Node> CopyTree(const Node& original) {
        const Shared<Node> copy = Node::CreateDetached(original.name_);
        copies_.Add(&original, &*copy);
        copy->place_ = original.place_;
        copy->activeSelf_ = original.activeSelf_;
        copy->components_.reserve(original.components_.size());
        for (const Shared<Component>& component : original.components_) copy->Attach(CopyComponent(*component));
        copy->children_.reserve(original.children_.size());
        for (const Shared<Node>& child : original.children_) {
            copy->children_.push_back(CopyTree(*child));
            copy->children_.back()->parent_ = copy;
        }
        return copy;
    }

    Shared<Component> CopyComponent(Component& original) {
        const Shared<Component> copy = original.Type().create();
        copies_.Add(&original, &*copy);
        copy->SetEnabled(original.IsEnabled());
        const FieldPlaces* places = KnownPlacesOf(original, *copy);
        if (!places) {
            CopyListed(original, *copy);
            return copy;
        }
        for (const FieldPlace& place : *places) {
            if (!place.type) {
                std::memcpy(reinterpret_cast<char*>(&*copy) + place.offset,
                            reinterpret_cast<const char*>(&original) + place.offset, place.size);
                continue;
            }
            Field field(reinterpret_cast<char*>(&*copy) + place.offset, *place.type);
            field.type->assign(field.address, reinterpret_cast<const char*>(&original) + place.offset);
            if (place.relinked) copiedFields_.push_back(field);
        }
        return copy;
    }

    void CopyListed(Component& original, Component& copy) {
        from_.fields.clear();
        to_.fields.clear();
        original.ListFields(from_);
        copy.ListFields(to_);
        for (std::size_t i = 0; i < to_.fields.size(); ++i) {
            const Field& field = to_.fields[i];
            field.type->assign(field.address, from_.fields[i].address);
            if (field.type->kind >= TypeInfo::Kind::Record && MayHoldLinks(*field.type, field.address)) {
                copiedFields_.push_back(field);
            }
        }
    }

    // A window repeats a few types of component many times: each clone remembers what it has looked up, so that the
    // shared table and its lock are asked once for each type.
    const FieldPlaces* KnownPlacesOf(Component& original, Component& copy) {
        const ComponentType* type = &original.Type();
        Known& known = known_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known_.size()];
        if (known.type != type) known = {type, PlacesOf(original, copy)};
        return known.places;
    }

    // Where a component type's fields lie within it, found once from a copy and its original: listing them anew for
    // each component of each clone cost a third of instancing a window. Null for a type whose fields do not lie at
    // the same places in both, which is copied by its lists.
    static const FieldPlaces* PlacesOf(Component& original, Component& copy) {
        const ComponentType* type = &original.Type();
        {
            const std::lock_guard lock(placesMutex);
            if (const auto known = fieldPlaces.find(type); known != fieldPlaces.end()) {
                return known->second ? &*known->second : nullptr;
            }
        }
        FieldList from;
        FieldList to;
        original.ListFields(from);
        copy.ListFields(to);
        std::optional<FieldPlaces> places(std::in_place);
        for (std::size_t i = 0; i < to.fields.size() && places; ++i) {
            const Field& field = to.fields[i];
            const std::ptrdiff_t offset = static_cast<char*>(field.address) - reinterpret_cast<char*>(&copy);
            if (i >= from.fields.size() ||
                static_cast<char*>(from.fields[i].address) - reinterpret_cast<char*>(&original) != offset) {
                places.reset();
                break;
            }
            const bool relinked =
                field.type->kind >= TypeInfo::Kind::Record && MayHoldLinks(*field.type, field.address);
            if (!field.type->plainBytes || relinked) {
                places->push_back({offset, field.type, relinked});
                continue;
            }
            // Only a field that begins where the run ends joins it: what lies between two fields may be state that
            // only code sets, which a copy does not take.
            if (places->empty() || places->back().type ||
                places->back().offset + static_cast<std::ptrdiff_t>(places->back().size) != offset) {
                places->push_back({offset, nullptr, false});
            }
            places->back().size += field.type->size;
        }
        if (places && from.fields.size() != to.fields.size()) places.reset();
        const std::lock_guard lock(placesMutex);
        const auto& kept = fieldPlaces.try_emplace(type, std::move(places)).first->second;
        return kept ? &*kept : nullptr;
    }

    void Relink(const Field& field) {
        const TypeInfo& type = *field.type;
        if (!MayHoldLinks(type, field.address)) return;
        if (type.kind == TypeInfo::Kind::Link) {
            Object* const original = type.getLink(field.address);
            Object* const copy = copies_.Find(original);
            if (!copy) return;
            // A copy is made by its original's type, so it is of the same class unless a class names no type of
            // its own; the cast that the link's class otherwise needs cost a fifth of relinking.
            if (typeid(*copy) == typeid(*original)) {
                type.setLinkOfSameClass(field.address, copy);
            } else {
                type.setLink(field.address, copy);
            }
        } else if (type.kind == TypeInfo::Kind::Record) {
            FieldList members;
            type.listFields(field.address, members);
            for (const Field& member : members.fields) Relink(member);
        } else if (type.each) {
            std::pair context(this, &type.element());
            const auto relinkElement = [](void* with, const void*, void* element) {
                const auto [cloner, elementType] = *static_cast<decltype(context)*>(with);
                cloner->Relink({element, *elementType});
            };
            type.each(field.address, relinkElement, &context);
        }
    }

    struct Known {
        const ComponentType* type = nullptr;
        const FieldPlaces* places = nullptr;
    };

    Copies copies_;
    std::array<Known, 64> known_{};
    std::vector<Field> copiedFields_;
    FieldList from_;
    FieldList to_;
};

Shared<Node> CloneDetached(const Node& original) {
    return Cloner(CountObjects(original)).Clone(original);
}

Ref<Node> Instantiate(const Node& original, Ref<Node> parent) {
    const Shared<Node> copy = CloneDetached(original);
    copy->SetParent(parent);
    return copy;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    return Instantiate(*original, parent);
}

Ref<Component> InstantiateComponent(const Component& original, Ref<Node> parent) {
    const ComponentList& components = original.node().Components();
    const auto index = std::find(components.begin(), components.end(), &original) - components.begin();
    const Shared<Node> copy = CloneDetached(original.node());
    const Ref<Component> component = copy->Components().at(index);
    copy->SetParent(parent);
    return component;
}

}  // namespace engine
