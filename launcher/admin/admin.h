#pragma once
// The teacher's administration pages, opened from the home page's
// protected menu: fills their entries of pages().
namespace vantelo::admin {

class SélExer;

void enregistrePagesAdmin();

// The imposed-work form last opened (modeless), or nothing.
SélExer* sélExerOuvert();

// The direct access to a program's settings: its menu entry stays hidden,
// so nothing of the home page opens it; shown modally.
void ouvreAccèsDir();

} // namespace vantelo::admin
