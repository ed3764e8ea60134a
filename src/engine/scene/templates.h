#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Scenes, windows and widgets are XML files under assets/templates/. Every element is one node; the top one is
// named for the file.
//
// Elements
//   <Node/>                     a bare node.
//   <Image/>, <Text/>, <Row/>   a node with the component of that class name.
//   <Ribbon/>                   a copy of kit/Ribbon.xml. The kit wins over a class of the same name.
//   <Include template="path"/>  a copy of any other template.
//   <Override node="a" .../>    inside a copy: sets attributes on its node "a" (or "a/b"), and appends children to it.
//
// Attributes of every node
//   name, active="false", at="x y", size="w h", scale="s" or "x y", rotation="degrees", pivot="x y" or a word,
//   anchor="top-left" (center, top, bottom, left, right and the four corners), "x y" or "minX minY maxX maxY",
//   stretch="all", "x", "y", "none" or the insets "left top right bottom",
//   script="A B"    more components,
//   style="a b"     attributes from <Style name="a" for="Text" .../> in kit/styles.xml; the element's own win.
// Any other attribute sets the field of that name on the first component that has one; "Text.color" picks the
// component, and "Text.enabled" is its switch. Lists are separated by spaces; records and maps are written as JSON.
//
// Ref fields bind to the nearest node of the field's name: below the component first, then further out. If the field
// is itself the attribute, it names another node ("a", "a/b", "." for its own), "none", or a template ("@path").
// A vector of Refs takes the names given, or else the children of the node of its name. A Ref that finds no node is an
// error unless it is listed as Optional(...), which looks only below the component.
//
// A template that is copied can take parameters, which its attribute values use as $name:
//   <Template label="txtLabel" term=""> <Node ...> <Text name="$label" term="$term" if="$term"/> </Node> </Template>
// An attribute whose parameter is empty is dropped, and so is an element with an empty `if` or a filled `unless`.
// The copy's other attributes go to its top element, and its children into the element with slot="true", or the top.
namespace engine::Templates {

// The template's own nodes, which never run: pass them to `Instantiate`. Throws, with file and line, if it is broken.
Ref<Node> Load(std::string_view path);
bool Exists(std::string_view path);
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

// Adds a template that is not in the packed assets, or takes the place of one that is.
void Define(std::string path, std::string xml);

}  // namespace engine::Templates
