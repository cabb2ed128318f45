#pragma once
// Control arrays: elements of one kind and one name told apart by Index.
//
//   platform::ControlArray<platform::Label> lblCases{this, "lblCases"};
//   lblCases.Click = [this](int index) { lblCases_Click(index); };
//   lblCases.Load(1).setVisible(true);
//
// The designed elements (0 to designed - 1) are made with the array, in
// the form's collection in creation order. Load(i) adds element i at run
// time with the properties of the lowest element, hidden, as VB does;
// Unload(i) removes an element loaded at run time, and the form drops them
// all when it unloads. Each event gets the element's Index first.
#include "platform/controls.h"
#include "platform/form.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <type_traits>

namespace platform {

template <class T>
class ControlArray : public ControlArrayBase {
  static_assert(std::is_base_of_v<Control, T>);

public:
  ControlArray(Form* form, const QString& name, Control* container = nullptr, int designed = 1)
      : ControlArrayBase(form), name_(name), container_(container),
        designed_(std::max(designed, 1)) {
    for (int i = 0; i < designed_; ++i)
      create(i);
  }

  // VB's lblCases(i). The element must exist (a missing one is a fault of
  // the program: std::out_of_range).
  T& operator()(int index) const { return element(index); }
  T& operator[](int index) const { return element(index); }
  bool exists(int index) const { return elements_.count(index) != 0; }

  // Adds element `index`, hidden, with the lowest element's properties;
  // an element that exists already is returned as it is.
  T& Load(int index) {
    if (index < 0)
      throw std::out_of_range("control array index below 0");
    if (exists(index))
      return *elements_.at(index);
    const T& model = *elements_.begin()->second;
    T& added = create(index);
    copyProperties(added, model);
    added.setVisible(false);
    return added;
  }
  // False for a designed element or one that does not exist.
  bool Unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end() || index < designed_)
      return false;
    disposeLater(std::move(it->second));
    elements_.erase(it);
    return true;
  }

  int LBound() const { return elements_.begin()->first; }
  int UBound() const { return elements_.rbegin()->first; }
  int Count() const { return int(elements_.size()); }

  std::function<void(int index)> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown, MouseMove,
      MouseUp;
  std::function<void(int index, int& keyCode, int shift)> KeyDown, KeyUp;
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index, Control* source, double x, double y)> DragDrop;
  std::function<void(int index, Control* source, double x, double y, int state)> DragOver;
  std::function<void(int index)> Paint;     // picture boxes

private:
  T& element(int index) const {
    const auto it = elements_.find(index);
    if (it == elements_.end())
      throw std::out_of_range("no element " + std::to_string(index) + " in control array " +
                              name_.toStdString());
    return *it->second;
  }

  T& create(int index) {
    auto& slot = elements_[index];
    slot = std::make_unique<T>(form_, name_, container_, index);
    wire(*slot, index);
    return *slot;
  }

  // Each element's events call the array's, looked up when they fire, so
  // handlers set after a Load reach every element.
  void wire(T& e, int i) {
    e.Click = [this, i] { if (Click) Click(i); };
    e.DblClick = [this, i] { if (DblClick) DblClick(i); };
    e.Change = [this, i] { if (Change) Change(i); };
    e.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
    e.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
    e.MouseDown = [this, i](int b, int s, double x, double y) { if (MouseDown) MouseDown(i, b, s, x, y); };
    e.MouseMove = [this, i](int b, int s, double x, double y) { if (MouseMove) MouseMove(i, b, s, x, y); };
    e.MouseUp = [this, i](int b, int s, double x, double y) { if (MouseUp) MouseUp(i, b, s, x, y); };
    e.KeyDown = [this, i](int& k, int s) { if (KeyDown) KeyDown(i, k, s); };
    e.KeyUp = [this, i](int& k, int s) { if (KeyUp) KeyUp(i, k, s); };
    e.KeyPress = [this, i](int& k) { if (KeyPress) KeyPress(i, k); };
    e.DragDrop = [this, i](Control* src, double x, double y) { if (DragDrop) DragDrop(i, src, x, y); };
    e.DragOver = [this, i](Control* src, double x, double y, int st) {
      if (DragOver) DragOver(i, src, x, y, st);
    };
    if constexpr (std::is_base_of_v<PictureBox, T>)
      e.Paint = [this, i] { if (Paint) Paint(i); };
  }

  void unloadRunTimeElements() override {
    for (auto it = elements_.lower_bound(designed_); it != elements_.end();)
      Unload((it++)->first);
  }

  QString name_;
  Control* container_;
  int designed_;
  std::map<int, std::unique_ptr<T>> elements_;
};

} // namespace platform
