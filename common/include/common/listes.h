#pragma once
// The items of a list box or a combo box, in order: what a form reads back
// of the lists it keeps its working data in.
#include "platform/controls.h"

#include <QStringList>

namespace common {

inline QStringList ÉlémentsDe(const platform::ItemList& liste) {
  QStringList éléments;
  for (int i = 0; i < liste.ListCount(); ++i)
    éléments << liste.List(i);
  return éléments;
}

} // namespace common
