/*
 * Answers a screen reader's WM_GETOBJECT for a window's client area with a COM object that wraps
 * the standard one and puts the role, name and description set here in front of it. The setters
 * store these in a map keyed by window handle, and the first one for a window also hooks its
 * messages. The wrapper keeps only the handle and looks the entry up on each of those questions,
 * so setters may run before or after a reader has its object. The entry goes with the window's
 * WM_NCDESTROY.
 */
#include "platform/win32/Accessibility.hpp"

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/win32/Resolved.hpp"
#include "platform/win32/WindowHook.hpp"

namespace tueftelmond {
namespace {

// The header writes the roles as plain numbers; a number that differs from oleacc.h's stops the
// build here. Heading has no such constant to be checked against.
static_assert(static_cast<long>(AccessibleRole::Alert) == ROLE_SYSTEM_ALERT);
static_assert(static_cast<long>(AccessibleRole::Client) == ROLE_SYSTEM_CLIENT);
static_assert(static_cast<long>(AccessibleRole::Dialog) == ROLE_SYSTEM_DIALOG);
static_assert(static_cast<long>(AccessibleRole::Grouping) == ROLE_SYSTEM_GROUPING);
static_assert(static_cast<long>(AccessibleRole::Graphic) == ROLE_SYSTEM_GRAPHIC);
static_assert(static_cast<long>(AccessibleRole::StaticText) == ROLE_SYSTEM_STATICTEXT);
static_assert(static_cast<long>(AccessibleRole::Text) == ROLE_SYSTEM_TEXT);
static_assert(static_cast<long>(AccessibleRole::PushButton) == ROLE_SYSTEM_PUSHBUTTON);

// Loaded when a screen reader first asks, not at every start.
struct AccessibilityLibrary {
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) answerWith = nullptr;
    decltype(&SysAllocStringLen) allocateString = nullptr;
};

// The static is filled on the first call only, and a failed load is kept too: a missing library or
// function stays null for the whole run. The modules are never freed, because the pointers into
// them stay in use.
const AccessibilityLibrary& Library() {
    static const AccessibilityLibrary library = [] {
        AccessibilityLibrary loaded;
        if (HMODULE oleacc = LoadLibraryW(L"oleacc.dll")) {
            loaded.createStandard =
                Resolved<decltype(&CreateStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
            loaded.answerWith = Resolved<decltype(&LresultFromObject)>(oleacc, "LresultFromObject");
        }
        if (HMODULE oleaut = LoadLibraryW(L"oleaut32.dll"))
            loaded.allocateString =
                Resolved<decltype(&SysAllocStringLen)>(oleaut, "SysAllocStringLen");
        return loaded;
    }();
    return library;
}

// A role of 0 means none was set, and an absent text leaves the question to the standard object.
// An empty text is a set one and is answered as empty.
struct Annotation {
    long role = 0;
    std::optional<std::wstring> name;
    std::optional<std::wstring> description;
};

std::unordered_map<HWND, Annotation>& Annotations() {
    static std::unordered_map<HWND, Annotation> annotations;
    return annotations;
}

const Annotation* AnnotationOf(HWND window) {
    const auto found = Annotations().find(window);
    return found != Annotations().end() ? &found->second : nullptr;
}

// MSAA asks an object about itself with the child number CHILDID_SELF, which is 0. Other numbers
// mean child elements, which have no annotation.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Forwards one method of IAccessible to the standard object, as it is.
#define TUEFTELMOND_FORWARD(method, parameters, arguments) \
    HRESULT STDMETHODCALLTYPE method parameters override { return standard_->method arguments; }

// Windows' standard object for the window, asked for everything but the role and the name
// of the control itself. The annotation is looked up on every question, so that a reader
// holding the object hears a new name, and nothing once the window is gone.
class AnnotatedObject final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object without adding one; the destructor
    // gives it back.
    AnnotatedObject(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
    AnnotatedObject(const AnnotatedObject&) = delete;
    AnnotatedObject& operator=(const AnnotatedObject&) = delete;
    ~AnnotatedObject() { standard_->Release(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            // The caller gets a reference of its own and must release it.
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // The reference count owns the object, as COM has it.
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied to a local because the member is gone once the object has been
        // destroyed below.
        const ULONG left = --references_;
        if (left == 0) {
            const std::unique_ptr<AnnotatedObject> last(this);
        }
        return left;
    }

    // A null pointer is passed on as well, so that the standard object decides the error code.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const Annotation* annotation = AnnotationOf(window_);
        if (name == nullptr || !IsSelf(child) || annotation == nullptr || !annotation->name)
            return standard_->get_accName(child, name);
        return Answer(*annotation->name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const Annotation* annotation = AnnotationOf(window_);
        if (description == nullptr || !IsSelf(child) || annotation == nullptr ||
            !annotation->description)
            return standard_->get_accDescription(child, description);
        return Answer(*annotation->description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const Annotation* annotation = AnnotationOf(window_);
        if (role == nullptr || !IsSelf(child) || annotation == nullptr || annotation->role == 0)
            return standard_->get_accRole(child, role);
        // Heading is -1, which is no MSAA role, so it must be caught before the number is handed
        // out. A role may be a string instead, and the variant's type tells the reader which
        // member to read.
        if (annotation->role == static_cast<long>(AccessibleRole::Heading)) {
            role->vt = VT_BSTR;
            return Answer(L"h1", &role->bstrVal);
        }
        role->vt = VT_I4;
        role->lVal = annotation->role;
        return S_OK;
    }

    // Everything else is the standard object's answer. clang-format reads the parameter lists
    // as products.
    // clang-format off
    TUEFTELMOND_FORWARD(GetTypeInfoCount, (UINT* count), (count))
    TUEFTELMOND_FORWARD(GetTypeInfo, (UINT index, LCID locale, ITypeInfo** info),
                        (index, locale, info))
    TUEFTELMOND_FORWARD(GetIDsOfNames,
                        (REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids),
                        (id, names, count, locale, ids))
    TUEFTELMOND_FORWARD(Invoke,
                        (DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                         VARIANT* result, EXCEPINFO* exception, UINT* argumentError),
                        (member, id, locale, flags, parameters, result, exception, argumentError))
    TUEFTELMOND_FORWARD(get_accParent, (IDispatch** parent), (parent))
    TUEFTELMOND_FORWARD(get_accChildCount, (LONG* count), (count))
    TUEFTELMOND_FORWARD(get_accChild, (VARIANT child, IDispatch** object), (child, object))
    TUEFTELMOND_FORWARD(get_accValue, (VARIANT child, BSTR* value), (child, value))
    TUEFTELMOND_FORWARD(get_accState, (VARIANT child, VARIANT* state), (child, state))
    TUEFTELMOND_FORWARD(get_accHelp, (VARIANT child, BSTR* help), (child, help))
    TUEFTELMOND_FORWARD(get_accHelpTopic, (BSTR* file, VARIANT child, LONG* topic),
                        (file, child, topic))
    TUEFTELMOND_FORWARD(get_accKeyboardShortcut, (VARIANT child, BSTR* shortcut), (child, shortcut))
    TUEFTELMOND_FORWARD(get_accFocus, (VARIANT* child), (child))
    TUEFTELMOND_FORWARD(get_accSelection, (VARIANT* children), (children))
    TUEFTELMOND_FORWARD(get_accDefaultAction, (VARIANT child, BSTR* action), (child, action))
    TUEFTELMOND_FORWARD(accSelect, (LONG flags, VARIANT child), (flags, child))
    TUEFTELMOND_FORWARD(accLocation,
                        (LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child),
                        (left, top, width, height, child))
    TUEFTELMOND_FORWARD(accNavigate, (LONG direction, VARIANT start, VARIANT* end),
                        (direction, start, end))
    TUEFTELMOND_FORWARD(accHitTest, (LONG left, LONG top, VARIANT* child), (left, top, child))
    TUEFTELMOND_FORWARD(accDoDefaultAction, (VARIANT child), (child))
    TUEFTELMOND_FORWARD(put_accName, (VARIANT child, BSTR name), (child, name))
    TUEFTELMOND_FORWARD(put_accValue, (VARIANT child, BSTR value), (child, value))
    // clang-format on

private:
    // The reader owns the string and frees it. The allocator needs no null check, since
    // AnswerGetObject makes no object unless it was found.
    static HRESULT Answer(const std::wstring& text, BSTR* answer) {
        *answer = Library().allocateString(text.data(), static_cast<UINT>(text.size()));
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND window_;
    IAccessible* standard_;
    // Starts at the creator's own reference, which AnswerGetObject drops after handing the object
    // over.
    ULONG references_ = 1;
};

#undef TUEFTELMOND_FORWARD

LRESULT AnswerGetObject(HWND window, WPARAM wParam) {
    const AccessibilityLibrary& library = Library();
    // All three functions are checked before anything is made, as the object's later answers need
    // the string allocator too.
    if (!library.createStandard || !library.answerWith || !library.allocateString) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(library.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard))))
        return 0;
    auto object = std::make_unique<AnnotatedObject>(window, standard);
    // LresultFromObject takes references of its own when it succeeds. The count then goes from 1
    // to at least 2, and the Release below leaves the reader's share; had it failed, the same
    // Release takes 1 to 0 and destroys the object.
    const LRESULT answer = library.answerWith(__uuidof(IAccessible), wParam, object.get());
    // From here on its reference count owns it.
    object.release()->Release();
    return answer;
}

// Kept until the window goes.
Annotation& Annotate(HWND window) {
    // Only the first annotation of a window adds an entry, so role, name and description together
    // install one hook, not three.
    const auto [entry, added] = Annotations().try_emplace(window);
    if (added) {
        WindowHook hook;
        hook.before = [window](UINT message, WPARAM wParam,
                               LPARAM lParam) -> std::optional<LRESULT> {
            // The object number is compared as 32 bits: OBJID_CLIENT is -4, and a 64-bit lParam
            // may carry it as 0xFFFFFFFC without the sign extended.
            if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT)
                return std::nullopt;
            return AnswerGetObject(window, wParam);
        };
        hook.after = [window](UINT message) {
            // WM_NCDESTROY is the last message a window gets. Without the erasure, a new window
            // given the same handle would inherit the old texts and, its entry being there
            // already, get no hook.
            if (message == WM_NCDESTROY) Annotations().erase(window);
        };
        AddWindowHook(window, std::move(hook));
    }
    // The reference stays valid while other windows are added, since an unordered_map does not
    // move its elements when it grows; only the erasure ends it.
    return entry->second;
}

}  // namespace

// Raises no event, unlike the name and the description: a reader learns the role when it next
// asks.
void SetAccessibleRole(HWND window, AccessibleRole role) {
    Annotate(window).role = static_cast<long>(role);
}

// The layer tells every part again on each refresh; readers hear only of changes.
void SetAccessibleName(HWND window, std::wstring name) {
    // An absent name equals no string, so even an empty first name is stored and reported.
    std::optional<std::wstring>& kept = Annotate(window).name;
    if (kept == name) return;
    // Stored before the event is raised, because a reader may ask for the name as soon as it hears
    // of the change.
    kept = std::move(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleDescription(HWND window, std::wstring description) {
    std::optional<std::wstring>& kept = Annotate(window).description;
    if (kept == description) return;
    kept = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

// Both kinds of box sound, but only an error raises the alert event.
void AnnounceMessageBox(HWND box, bool error) {
    MessageBeep(error ? MB_ICONHAND : MB_ICONASTERISK);
    if (error) NotifyWinEvent(EVENT_SYSTEM_ALERT, box, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tueftelmond
