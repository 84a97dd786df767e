// A COM callback object around a C++ function: the engine's completion handlers and event
// handlers each have one Invoke method after IUnknown's three.
#pragma once

#include "platform/win32/webview2_abi.h"

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace norla::platform::win32 {

template <class Interface, const GUID& kIid, class... Arguments>
class ComHandler final : public Interface {
public:
  using Function = std::function<HRESULT(Arguments...)>;

  // Created with one reference, which the caller gives back once it has handed the handler over
  // (the engine takes its own reference for as long as it keeps it).
  static ComHandler* make(Function function) { return new ComHandler(std::move(function)); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, kIid)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  // No C++ exception may cross into the engine, which is not C++.
  HRESULT STDMETHODCALLTYPE Invoke(Arguments... arguments) override {
    try {
      return function_(arguments...);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }

private:
  explicit ComHandler(Function function) : function_(std::move(function)) {}
  ~ComHandler() = default;

  std::atomic<ULONG> references_{1};
  Function function_;
};

// Gives back a COM reference when it goes out of scope.
struct ComRelease {
  void operator()(IUnknown* object) const {
    if (object != nullptr) object->Release();
  }
};
template <class Interface> using ComRef = std::unique_ptr<Interface, ComRelease>;

} // namespace norla::platform::win32
