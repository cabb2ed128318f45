#pragma once
// The screen queue: how a program's screens follow one another. A screen
// that leaves closes itself (Unload) and names the screen that follows it;
// the queue opens that one once the first has closed. So a program that
// goes from screen to screen all day keeps the same depth of modal loops,
// whatever the number of visits.
//
//   void depart2::versLeChoixDuTravail() {
//     Unload();
//     common::ensuiteMontre<depart3>();
//   }
#include <functional>
#include <map>

namespace common {

// Names the screen that opens next: a function that shows it modally and
// returns once it has closed. A later call replaces an earlier one.
void ensuite(std::function<void()> ouvre);

// A new screen of type T, shown modally; it is built at its opening, so
// each visit starts afresh, and it is gone once closed. ensuiteMontre
// names it as the next screen.
template <class T>
void montreModal() {
  T écran;
  écran.ShowModal();
}
template <class T>
void ensuiteMontre() {
  ensuite(montreModal<T>);
}

// A waiting screen's switch: the screens a program opens by code. The
// waiting screen names the screen of its code as the next one, then closes
// itself; an unknown code names none (the screen beneath shows again).
using ÉcransParCode = std::map<int, std::function<void()>>;
bool ensuiteÉcranDuCode(const ÉcransParCode& écrans, int code);

// Opens the named screens in turn until none is named or the program ends.
// A screen's handler may call it to open a screen over itself; the inner
// run ends first.
void enchaîne();

// True while a screen is named and not yet opened.
bool écranNommé();
// Forgets the named screen (a test that ends in the middle of a road).
void oublieÉcranNommé();

} // namespace common
