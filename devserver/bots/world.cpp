#include "devserver/bots/world.h"

namespace devserver {

// Twelve teams, so that a page of ten has a second: open ones with members, a closed one whose moderator answers
// requests, a full one, one that asks for more stars than a new player has, and one whose badge the game lacks.
const std::string_view kBuiltInWorld = R"json({
  "seed": 7,
  "players": [
    {"key": "mara", "name": "Mara", "avatar_id": 3, "stars": 420},
    {"key": "ivo", "name": "Ivo", "avatar_id": 5, "stars": 260},
    {"key": "suki", "name": "Suki", "avatar_id": 1, "stars": 610},
    {"key": "teodor", "name": "Teodor", "avatar_id": 8, "stars": 95},
    {"key": "lenka", "name": "Lenka", "avatar_id": 2, "stars": 180},
    {"key": "oskar", "name": "Oskar", "avatar_id": 6, "stars": 75},
    {"key": "pia", "name": "Pia", "avatar_id": 4, "stars": 330},
    {"key": "rune", "name": "Rune", "avatar_id": 7, "stars": 510},
    {"key": "zora", "name": "Zora", "avatar_id": 9, "stars": 140},
    {"key": "bram", "name": "Bram", "avatar_id": 0, "stars": 700},
    {"key": "nell", "name": "Nell", "avatar_id": 3, "stars": 60},
    {"key": "cato", "name": "Cato", "avatar_id": 5, "stars": 220},
    {"key": "wren", "name": "Wren", "avatar_id": 2, "stars": 45},
    {"key": "juno", "name": "Juno", "avatar_id": 6, "stars": 30},
    {"key": "kit", "name": "Kit", "avatar_id": 1, "stars": 150},
    {"key": "ola", "name": "Ola", "avatar_id": 4, "stars": 90}
  ],
  "teams": [
    {"name": "Copper Pots", "type": 0, "avatar_id": 2, "league_id": 2, "score": 4820, "owner": "mara",
     "moderators": ["ivo"], "members": ["suki", "teodor"], "chatty": true,
     "description": "Friendly cooks who help each other every day."},
    {"name": "Night Bakers", "type": 1, "avatar_id": 5, "league_id": 3, "score": 6110, "owner": "rune",
     "moderators": ["pia"], "members": ["lenka"], "answers_requests": true,
     "description": "Closed kitchen. Ask and Pia lets you in."},
    {"name": "Salt and Pepper", "type": 0, "avatar_id": 1, "league_id": 1, "score": 3050, "owner": "bram",
     "members": ["oskar", "zora"], "description": "We serve fast and chat a lot."},
    {"name": "Full House", "type": 0, "avatar_id": 7, "league_id": 4, "score": 8800, "owner": "cato",
     "fill_to": 50, "description": "No seat left at this table."},
    {"name": "Star Chefs", "type": 0, "avatar_id": 9, "league_id": 6, "score": 12400, "owner": "nell",
     "require_star": 5000, "description": "Only the brightest kitchens."},
    {"name": "Odd Spoons", "type": 0, "avatar_id": 57, "league_id": 0, "score": 120, "owner": "wren",
     "description": "Our badge is one of a kind."},
    {"name": "Harbour Grill", "type": 0, "avatar_id": 4, "league_id": 1, "score": 2210, "fill_to": 6,
     "description": "Fish on Fridays."},
    {"name": "Green Garden", "type": 0, "avatar_id": 6, "league_id": 0, "score": 980, "fill_to": 3,
     "description": "Fresh from the beds."},
    {"name": "Sugar Rush", "type": 1, "avatar_id": 3, "league_id": 2, "score": 4100, "fill_to": 9,
     "description": "Desserts first."},
    {"name": "Hot Ovens", "type": 0, "avatar_id": 8, "league_id": 5, "score": 9900, "fill_to": 22,
     "description": "Always on."},
    {"name": "Quiet Corner", "type": 0, "avatar_id": 0, "league_id": 0, "score": 40, "fill_to": 1,
     "description": ""},
    {"name": "Noodle Nook", "type": 0, "avatar_id": 2, "league_id": 3, "score": 5300, "fill_to": 12,
     "description": "Slurp loudly."}
  ],
  "invitations": [
    {"team": "Copper Pots", "from": "mara", "msg": "Come cook with us!"},
    {"team": "Salt and Pepper", "from": "bram", "msg": ""}
  ],
  "phrases": ["Good morning, kitchen!", "Who needs lives?", "That sushi level was hard.",
              "Thanks for the help!", "Almost three stars on that one.", "Anyone up for the weekly event?",
              "New restaurant unlocked!", "Sending coins your way soon."],
  "stickers": [{"id": 2, "cate": 1, "msg": "face_grin"}, {"id": 3, "cate": 1, "msg": "face_wink"},
               {"id": 1, "cate": 2, "msg": "cheer_like"}, {"id": 4, "cate": 2, "msg": "cheer_trophy"},
               {"id": 1, "cate": 4, "msg": "wave"}],
  "notices": [
    {"kind": 2, "msg": "Welcome to the team!"},
    {"kind": 3, "msg": "The weekly challenge starts soon."},
    {"kind": 4, "msg": "Be kind in the chat."},
    {"kind": 8, "data": {"rest_id": 6}},
    {"kind": 9, "data": {"rest_id": 1}},
    {"kind": 10, "msg": "1"},
    {"kind": 12, "msg": "The team quest is on."}
  ]
})json";

}  // namespace devserver
