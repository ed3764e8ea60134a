/*
 * Builds live nodes from the Element tree that Expand returns, and caches the result for each
 * path. Builder works in passes: it creates all nodes with their components, then sets fields,
 * then calls OnTemplateLoaded. The order matters because a field may refer to a node anywhere in
 * the tree. A FieldSetter per component turns attribute text into field values and then binds the
 * link fields that were not given. A failure carries its place in the file, and the half-built
 * nodes are taken apart before it leaves Build.
 */
#include "engine/scene/templates.h"

#include <deque>
#include <map>

#include "engine/core/fresh_start.h"
#include "engine/core/json.h"
#include "engine/core/lists.h"
#include "engine/io/resources.h"
#include "engine/scene/template_xml.h"
#include "engine/scene/world.h"

namespace engine::Templates {
namespace {

using Kind = TypeInfo::Kind;

// Runs `work`, and gives whatever it throws the place in the file.
template <class Work>
void At(const std::string& origin, std::string_view subject, Work work) {
    try {
        work();
    } catch (const std::exception& problem) {
        throw TemplateError(origin, Format("{}: {}", subject, problem.what()));
    }
}

// Fractions run from the bottom left, so "top" is (0.5, 1). Text that is none of the words is read
// as numbers.
Vec2 ParseFraction(const std::string& text) {
    static const std::map<std::string, Vec2> kWords = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
        {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
    };
    const auto word = kWords.find(text);
    return word != kWords.end() ? word->second : Vec2::FromText(text);
}

// Any other count gives nullopt instead of an error, so that callers can try another reading of
// the text.
std::optional<std::pair<Vec2, Vec2>> ParseFourNumbers(const std::string& text) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != 4) return std::nullopt;
    return std::pair(Vec2::FromText(words[0] + " " + words[1]), Vec2::FromText(words[2] + " " + words[3]));
}

void SetAnchor(Node& node, const std::string& text) {
    if (const auto corners = ParseFourNumbers(text)) return node.SetAnchors(corners->first, corners->second);
    node.SetAnchors(ParseFraction(text), ParseFraction(text));
}

// "x" and "y" change one axis and keep the anchors and size of the other, which is why `anchor`
// and `size` have to be applied earlier.
void SetStretch(Node& node, const std::string& text) {
    if (text == "none") return;
    if (text == "all") return node.Stretch();
    if (text == "x") {
        node.SetAnchors({0, node.AnchorMin().y}, {1, node.AnchorMax().y});
        return node.SetSizeDelta({0, node.SizeDelta().y});
    }
    if (text == "y") {
        node.SetAnchors({node.AnchorMin().x, 0}, {node.AnchorMax().x, 1});
        return node.SetSizeDelta({node.SizeDelta().x, 0});
    }
    const auto insets = ParseFourNumbers(text);
    if (!insets) throw Error("expected all, x, y, none or four insets");
    const auto [leftTop, rightBottom] = *insets;
    node.Stretch();
    // The insets come as left, top, right, bottom, and the offsets as the lower left and upper
    // right corners. "10 20 30 40" gives (10, 40) and (-30, -20).
    node.SetOffsets({leftTop.x, rightBottom.y}, {-rightBottom.x, -leftTop.y});
}

struct NodeAttribute {
    std::string name;
    void (*apply)(Node& node, const std::string& text);
};

// In the order that they are applied: `at` moves a stretched node too.
const std::vector<NodeAttribute> kNodeAttributes = {
    {"name", [](Node& node, const std::string& text) { node.SetName(text); }},
    {"active", [](Node& node, const std::string& text) { node.SetActive(Json(text).AsBool()); }},
    {"anchor", SetAnchor},
    {"pivot", [](Node& node, const std::string& text) { node.SetPivot(ParseFraction(text)); }},
    {"size", [](Node& node, const std::string& text) { node.SetSizeDelta(Vec2::FromText(text)); }},
    {"stretch", SetStretch},
    {"at", [](Node& node,
              const std::string& text) { node.SetAnchoredPosition(node.AnchoredPosition() + Vec2::FromText(text)); }},
    {"scale", [](Node& node, const std::string& text) { node.SetLocalScale(Vec2::FromText(text)); }},
    {"rotation", [](Node& node, const std::string& text) { node.SetLocalRotation(Json(text).AsFloat()); }},
};

// A nullable type is read as the type it wraps. Text that opens with a bracket or brace is parsed
// only for structured types, so a plain string field may begin with one. A list written as "a b"
// becomes an array of two strings.
Json AsJson(const std::string& text, const TypeInfo& type) {
    if (type.kind == Kind::Nullable) return AsJson(text, type.element());
    const bool isStructured = type.kind == Kind::Json || (type.kind >= Kind::Record && type.kind != Kind::Link);
    if (isStructured && (text.starts_with('[') || text.starts_with('{'))) return Json::Parse(text);
    if (type.kind != Kind::List) return text;
    Json items = Json::MakeArray();
    for (const std::string& word : Words(text)) items.Append(word);
    return items;
}

// Sets one component's fields, once every node of the template exists.
class FieldSetter final : public LinkResolver {
public:
    explicit FieldSetter(Component& component) : component_(component) { component.ListFields(list_); }

    // False when the attribute is not this component's.
    bool Set(std::string_view attribute, const std::string& text) {
        // "Text.color" is cut to "color" for the Text component alone. Other components look for
        // the full text and so do not take it.
        const std::string prefix = Format("{}.", component_.Type().name);
        if (attribute.starts_with(prefix)) attribute.remove_prefix(prefix.size());
        const Field* field = list_.Find(attribute);
        // A field that is itself called "enabled" goes before the component's switch.
        if (!field && attribute == "enabled") component_.SetEnabled(Json(text).AsBool());
        if (!field) return attribute == "enabled";
        // For a list of links "none" is passed as a null value; split into words, it would become
        // a list with one entry.
        const bool isNoList = text == "none" && IsLinkList(*field);
        ReadField(isNoList ? Json() : AsJson(text, *field->type), *field, this);
        // Remembered even when the value is "none", so that BindTheRestByName does not fill a
        // field that was deliberately left empty.
        given_.push_back(field->address);
        return true;
    }

    void BindTheRestByName(const std::string& origin) {
        for (const Field& field : list_.fields) {
            const bool binds = field.type->kind == Kind::Link || IsLinkList(field);
            if (!binds || Contains(given_, field.address)) continue;
            At(origin, Format("{}.{}", component_.Type().name, field.name), [&] { BindByName(field); });
        }
    }

    // This object is handed to ReadField as the resolver for names of links. "@path" leads back
    // into Load, so building one template may build others on the way.
    void Resolve(std::string_view name, Field field) override {
        if (name == "none" || name.empty()) return field.type->clear(field.address);
        Link(field, name.starts_with('@') ? *Load(name.substr(1)) : FindNode(name));
    }

private:
    static bool IsLinkList(const Field& field) {
        return field.type->kind == Kind::List && field.type->element().kind == Kind::Link;
    }

    // The node itself is offered first and then its components in order; the first that the
    // field's type accepts is linked.
    static void Link(const Field& field, Node& node) {
        if (field.type->setLink(field.address, &node)) return;
        for (const Shared<Component>& component : node.Components()) {
            if (field.type->setLink(field.address, component)) return;
        }
        throw Error(Format("'{}' has no component of the field's type", node.Name()));
    }

    // The search widens from the component's node to the root: at each step everything below the
    // scope comes first, then the scope's own name. It relies on the tree being fully joined.
    Node& FindNode(std::string_view name) const {
        if (name == ".") return component_.node();
        for (Ref<Node> scope = component_.node(); scope; scope = scope->Parent()) {
            if (const Ref<Node> found = scope->FindDeep(name)) return *found;
            if (scope->Name() == name) return *scope;
        }
        throw Error(Format("there is no node '{}'", name));
    }

    void BindByName(const Field& field) {
        // An optional field looks only below its component, or it would take a neighbour's node.
        if (field.optional && !component_.node().FindDeep(field.name)) return;
        Node& node = FindNode(field.name);
        if (field.type->kind == Kind::Link) return Link(field, node);
        // A list gets one entry per direct child, in child order. Each entry is inserted empty and
        // then linked, and a child without a fitting component is an error.
        for (const Shared<Node>& child : node.ChildList()) {
            Link({field.type->insert(field.address, nullptr), field.type->element()}, *child);
        }
    }

    Component& component_;
    FieldList list_;
    std::vector<void*> given_;
};

// Used for one build. The recorded elements are pointers, so the tree passed to Build must stay
// alive until it returns.
class Builder {
public:
    Shared<Node> Build(const Element& top) {
        try {
            const Shared<Node> root = CreateNode(top);
            for (const auto& [node, element] : built_) SetFields(*node, *element);
            for (const auto& [node, element] : built_) {
                // Copied because a component may change its node's component list in the hook.
                for (const Shared<Component>& component : std::vector(node->Components())) {
                    At(element->origin, component->Type().name, [&] { component->OnTemplateLoaded(); });
                }
            }
            return root;
        } catch (...) {
            LetGoOfWhatWasBuilt();
            throw;
        }
    }

private:
    // A broken template's nodes hold themselves through their components, so they are taken apart, a tree at a time.
    void LetGoOfWhatWasBuilt() {
        // Nodes join their parents only when complete, so a failure in a grandchild leaves three
        // trees: the top, the child and the grandchild. All are collected before the first one is
        // destroyed.
        std::vector<Shared<Node>> trees;
        for (const auto& [node, element] : built_) {
            if (!node->Parent()) trees.emplace_back(node);
        }
        for (const Shared<Node>& tree : trees) World::DestroyNow(*tree);
    }

    Shared<Node> CreateNode(const Element& element) {
        const Shared<Node> node = Node::CreateDetached(element.tag);
        // Recorded before anything that can throw is applied, so that a node with a bad attribute
        // is cleaned up as well.
        built_.emplace_back(node, &element);
        // Goes by the table and not by the order in the file, so the result does not depend on how
        // the attributes are arranged.
        for (const NodeAttribute& known : kNodeAttributes) {
            const Attribute* given = element.attributes.Find(known.name);
            if (given) At(given->origin, known.name, [&] { known.apply(*node, given->value); });
        }
        AddComponents(*node, element);
        for (const Element& child : element.children) CreateNode(child)->SetParent(node);
        return node;
    }

    static void AddComponents(Node& node, const Element& element) {
        std::vector<std::string> classes = Words(element.Get("script"));
        // The tag's class comes before the scripts, so it has the first claim on an attribute that
        // several components could take.
        if (element.tag != "Node") classes.insert(classes.begin(), element.tag);
        for (const std::string& name : classes) {
            const ComponentType* type = ComponentType::Find(name);
            if (!type || !type->create) throw TemplateError(element.origin, Format("'{}' is no component", name));
            node.Attach(type->create());
        }
    }

    static void SetFields(Node& node, const Element& element) {
        std::deque<FieldSetter> setters;
        for (const Shared<Component>& component : node.Components()) setters.emplace_back(*component);
        for (const auto& [name, attribute] : element.attributes) {
            if (name == "script" || FindIf(kNodeAttributes, [&](auto& known) { return known.name == name; })) continue;
            At(attribute.origin, name, [&] {
                const auto takesIt = [&](FieldSetter& setter) { return setter.Set(name, attribute.value); };
                // The setters are asked in component order. An attribute that none of them takes
                // is an error, which catches misspelled names.
                if (!FindIf(setters, takesIt)) throw Error("unknown attribute");
            });
        }
        // Must follow the attributes, since it skips the fields that they have set.
        for (FieldSetter& setter : setters) setter.BindTheRestByName(element.origin);
    }

    // Held, so that what a failure cut off from its tree is still there to be taken apart.
    std::vector<std::pair<Shared<Node>, const Element*>> built_;
};

struct Loaded {
    Asset source;
    Shared<Node> root;
    bool loading = false;
};

}  // namespace

Ref<Node> Load(std::string_view path) {
    static auto& cache = *new std::map<std::string, Loaded, std::less<>>;
    // A fresh start keeps what the shipped files built; one defined or mounted since is built again.
    static const FreshStart::Hook forgetDefined(
        [] {
            // Entries without a root, left behind by failed loads, go too.
            std::erase_if(cache, [](const auto& entry) {
                return !entry.second.root || Resources::Find(AssetKind::Template, entry.first) != entry.second.source;
            });
        },
        FreshStart::Phase::Engine);
    const Asset source = Resources::Find(AssetKind::Template, path);
    // Nested loads may add entries meanwhile; references into a map stay valid through that.
    Loaded& loaded = cache[std::string(path)];
    // A template outlives the release of its bundle.
    if (loaded.root && (!source || loaded.source == source)) return loaded.root;
    // Reached when a template being built asks for itself again, as when "a" has a field "@b" and
    // "b" has a field "@a".
    if (loaded.loading) throw Error(Format("the template '{}' refers to itself", path));

    loaded.loading = true;
    try {
        // The new value has `loading` off, so success clears the flag by itself. If the build
        // throws, the entry keeps its earlier source and root, and a later call tries again.
        loaded = {source, Builder().Build(Expand(path))};
    } catch (...) {
        loaded.loading = false;
        throw;
    }
    return loaded.root;
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    return engine::Instantiate(Load(path), parent);
}

}  // namespace engine::Templates
