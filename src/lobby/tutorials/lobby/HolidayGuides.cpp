// The tours of a holiday's hub: sign-in, lottery, adventure, tasks, pass and gift bags, for both generations.
#include "lobby/tutorials/lobby/LobbyGuide.h"

namespace LobbyGuides {

std::vector<Guide> HolidayGuides(int) { return {}; }

}  // namespace LobbyGuides
