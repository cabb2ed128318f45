#pragma once
// The launcher runs once per suite folder and user: a second start brings
// the running copy to the front, hands it the Enter key and ends before it
// shows anything.
namespace platform {
class SingleInstance;
}

namespace vantelo {

// The name under which the launcher's copies find each other.
inline constexpr char kNomCopie[] = "vantelo";

// True when another copy runs: it has been brought to the front and given
// the Enter key, and this copy must end. `copie` is this copy's instance.
bool AutreCopieActivée(platform::SingleInstance& copie);

// The running copy's side: the key goes to the window in front, to the
// control that has the focus there.
void ReçoitTouche(int keyCode);

} // namespace vantelo
