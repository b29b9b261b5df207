/*
 * Ties a part's element to its part's life, entering the parent's content and leaving the page on
 * destruction; the casts throw std::bad_cast for a control that is no WebNode.
 */
#include "platform/web/WebNode.hpp"

#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

WebNode::WebNode(val element, val content)
    : element_(std::move(element)), content_(std::move(content)) {}

WebNode::~WebNode() { element_.call<void>("remove"); }

val ChildElement(const NativeControl& parent, const char* tag) {
    val element = CreateElement(tag);
    dynamic_cast<const WebNode&>(parent).Content().call<void>("appendChild", element);
    return element;
}

val ElementOf(const TControl& control) {
    return dynamic_cast<const WebNode&>(NativeOf(control)).Element();
}

}  // namespace tueftelmond
