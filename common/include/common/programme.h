#pragma once
// The program start: what every program's main() does, in one call.
//
//   int main(int argc, char** argv) {
//     return common::démarre(argc, argv, {
//         .nom = QStringLiteral("Pradune"),
//         .formulaireDépart = [] { return std::make_unique<pradune::Pradune1>(); },
//     });
//   }
//
// It makes the application, works in the program's own folder (the suite
// folder, whatever folder it was started from), keeps a single copy running
// where the program has one, builds the start form, shows it modally as the
// first screen of the screen queue (common/ecrans.h), runs the queue until
// no screen follows or the program ends, and destroys the start form before
// the application.
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class Form;
class SingleInstance;
} // namespace platform

namespace common {

struct Programme {
  QString nom;   // the application's name
  // Where the program runs once per suite folder and user: the name its
  // copies find each other by. A second start calls `passeLaMain` (which
  // hands over to the running copy; true: this copy ends before showing
  // anything); the running copy hears `appelé` with the key it was sent.
  QString copieUnique;
  std::function<bool(platform::SingleInstance&)> passeLaMain;
  std::function<void(int touche)> appelé;
  // Runs once the folder is set, before the start form: the program's own
  // state and the pages it plugs in.
  std::function<void()> prépare;
  // Builds the start form, which lives for the whole run: a screen that
  // leaves may name it again (common::ensuite).
  std::function<std::unique_ptr<platform::Form>()> formulaireDépart;
};

// The whole run of a program; its result is main()'s.
int démarre(int argc, char** argv, const Programme& programme);

} // namespace common
