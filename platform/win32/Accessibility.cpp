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

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Windows' standard object for the window, asked for everything but the role and the name
// of the control itself. The annotation is looked up on every question, so that a reader
// holding the object hears a new name, and nothing once the window is gone.
class AnnotatedObject final : public IAccessible {
public:
    AnnotatedObject(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
    AnnotatedObject(const AnnotatedObject&) = delete;
    AnnotatedObject& operator=(const AnnotatedObject&) = delete;
    ~AnnotatedObject() { standard_->Release(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // The reference count owns the object, as COM has it.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            const std::unique_ptr<AnnotatedObject> last(this);
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const Annotation* annotation = AnnotationOf(window_);
        if (name == nullptr || !IsSelf(child) || annotation == nullptr || !annotation->name)
            return standard_->get_accName(child, name);
        return Answer(*annotation->name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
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
        if (annotation->role == static_cast<long>(AccessibleRole::Heading)) {
            role->vt = VT_BSTR;
            return Answer(L"h1", &role->bstrVal);
        }
        role->vt = VT_I4;
        role->lVal = annotation->role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    static HRESULT Answer(const std::wstring& text, BSTR* answer) {
        *answer = Library().allocateString(text.data(), static_cast<UINT>(text.size()));
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND window_;
    IAccessible* standard_;
    ULONG references_ = 1;
};

LRESULT AnswerGetObject(HWND window, WPARAM wParam) {
    const AccessibilityLibrary& library = Library();
    if (!library.createStandard || !library.answerWith || !library.allocateString) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(library.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard))))
        return 0;
    auto object = std::make_unique<AnnotatedObject>(window, standard);
    const LRESULT answer = library.answerWith(__uuidof(IAccessible), wParam, object.get());
    // From here on its reference count owns it.
    object.release()->Release();
    return answer;
}

// Kept until the window goes.
Annotation& Annotate(HWND window) {
    const auto [entry, added] = Annotations().try_emplace(window);
    if (added) {
        WindowHook hook;
        hook.before = [window](UINT message, WPARAM wParam,
                               LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT)
                return std::nullopt;
            return AnswerGetObject(window, wParam);
        };
        hook.after = [window](UINT message) {
            if (message == WM_NCDESTROY) Annotations().erase(window);
        };
        AddWindowHook(window, std::move(hook));
    }
    return entry->second;
}

}  // namespace

void SetAccessibleRole(HWND window, AccessibleRole role) {
    Annotate(window).role = static_cast<long>(role);
}

// The layer tells every part again on each refresh; readers hear only of changes.
void SetAccessibleName(HWND window, std::wstring name) {
    std::optional<std::wstring>& kept = Annotate(window).name;
    if (kept == name) return;
    kept = std::move(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleDescription(HWND window, std::wstring description) {
    std::optional<std::wstring>& kept = Annotate(window).description;
    if (kept == description) return;
    kept = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void AnnounceMessageBox(HWND box, bool error) {
    MessageBeep(error ? MB_ICONHAND : MB_ICONASTERISK);
    if (error) NotifyWinEvent(EVENT_SYSTEM_ALERT, box, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tueftelmond
