#include <algorithm>
#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {

class Cloner {
public:
    Shared<Node> Clone(const Node& original) {
        const Shared<Node> copy = CopyTree(original);
        for (const Field& field : copiedFields_) Relink(field);
        return copy;
    }

private:
    Shared<Node> CopyTree(const Node& original) {
        const Shared<Node> copy = Node::CreateDetached(original.name_);
        copies_[&original] = copy;
        copy->place_ = original.place_;
        copy->activeSelf_ = original.activeSelf_;
        for (const Shared<Component>& component : original.components_) copy->Attach(CopyComponent(*component));
        for (const Shared<Node>& child : original.children_) {
            copy->children_.push_back(CopyTree(*child));
            copy->children_.back()->parent_ = copy;
        }
        return copy;
    }

    Shared<Component> CopyComponent(Component& original) {
        const Shared<Component> copy = original.Type().create();
        copies_[&original] = copy;
        copy->SetEnabled(original.IsEnabled());
        from_.fields.clear();
        to_.fields.clear();
        original.ListFields(from_);
        copy->ListFields(to_);
        for (std::size_t i = 0; i < to_.fields.size(); ++i) {
            const Field& field = to_.fields[i];
            field.type->assign(field.address, from_.fields[i].address);
            if (field.type->kind >= TypeInfo::Kind::Record) copiedFields_.push_back(field);
        }
        return copy;
    }

    void Relink(const Field& field) {
        const TypeInfo& type = *field.type;
        if (type.kind == TypeInfo::Kind::Link) {
            const auto copy = copies_.find(type.getLink(field.address));
            if (copy != copies_.end()) type.setLink(field.address, copy->second);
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

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<Field> copiedFields_;
    FieldList from_;
    FieldList to_;
};

Shared<Node> CloneDetached(const Node& original) {
    return Cloner().Clone(original);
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
    const std::vector<Shared<Component>>& components = original.node().Components();
    const auto index = std::find(components.begin(), components.end(), &original) - components.begin();
    const Shared<Node> copy = CloneDetached(original.node());
    const Ref<Component> component = copy->Components().at(index);
    copy->SetParent(parent);
    return component;
}

}  // namespace engine
