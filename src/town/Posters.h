/*
 * Holds the wording of the job notices as compile-time string views. A signed notice is body,
 * blank line, then a dash and the signer; the unsigned ones are body alone. Long notices are split
 * over adjacent literals, which are joined with nothing between them, so spaces and line breaks
 * have to be written out. Being constexpr, the constants have internal linkage, and several source
 * files can include them without a clash.
 */
#pragma once

#include <string_view>

/// What the job boards say. The quest window has room for about six short lines above the signature.
namespace Posters {

// The double newline ends the body and leaves one blank line before the signature. This body is
// about 100 characters long, a handy yardstick for the room in the window.
constexpr std::string_view DOUBLE_CROSSER =
    "I lent a slime my crown for one portrait. Now he calls himself king and taxes my mushrooms. Depose him.\n\n"
    "- Posy the Painter";

constexpr std::string_view IN_A_PINCH =
    "A crab the size of my shed has cut every net I own. I waved my fist at him. He waved a bigger one.\n\n"
    "- Old Wick";

// The split falls inside a sentence: the space before the closing quote keeps "but" and "pancakes"
// apart.
constexpr std::string_view PRESS_JUMP =
    "Something huge is hopping about in the river. Each time it lands, my cakes fall. I have sold nothing but "
    "pancakes all week.\n\n"
    "- Bettany Crumb";

constexpr std::string_view I_AM_THE_NIGHT =
    "A giant bat has taken my tower. He makes speeches about darkness until dawn. I could forgive the biting.\n\n"
    "- Watchman Orrin";

// The professor who signs this also signs ANCIENT_TECH, so a change of name touches both.
constexpr std::string_view MUMMY_KING_ALIVE =
    "Good news: I have found the lost king, in wonderful condition! Bad news: he is walking around. Please put "
    "him back.\n\n"
    "- Professor Quill";

constexpr std::string_view ZOMBIE_OFFENSE =
    "I bury them, their king digs them up. I am paid only once per customer, so this has to stop.\n\n"
    "- Mort the Digger";

constexpr std::string_view WEB_SWING =
    "Went down the old sewer to clear a clog. The clog has eight legs and it kept my lunch. Not going back.\n\n"
    "- Dunny the Plumber";

// Here the space opens the second literal instead. One side must have it: with none the text reads
// "Nohard", with both it has two spaces. At about 140 characters the body is well above
// DOUBLE_CROSSER's 100.
constexpr std::string_view JOB_SEARCH =
    "I turned a skeleton down for a clerk's post. He has since found work as a king, and is sinking my barges. No"
    " hard feelings, but break him.\n\n"
    "- Madam Ledger";

constexpr std::string_view SLIMY =
    "A slime queen is holding court on the fork in the road. Three carts are stuck to her. I am writing this from"
    " the second.\n\n"
    "- Carter Jubb";

constexpr std::string_view UNDERGROUND =
    "My tunnel was forty paces long last night. Today it is four hundred, and damp. Remove whatever is helping "
    "me.\n\n"
    "- Foreman Gritt";

constexpr std::string_view UNWANTED_NEST =
    "An enormous bird has nested on my lamp because it is warm. Ships are now steering by the smell.\n\n"
    "- Keeper Lumen";

constexpr std::string_view VOLCANO =
    "The djinn in the volcano granted my wish for a warmer winter. I should like to withdraw it. So would the "
    "neighbours.\n\n"
    "- Lady Ashby";

// Like LOST_DOG and LOST_ROBOT, this describes the quarry as something lost, so the reader learns
// of a fight only by hints.
constexpr std::string_view LOST_CAT =
    "Have you seen Snowball? White, fluffy, nine feet tall, walks on two legs. He gets cross when he misses his "
    "nap.\n\n"
    "- Tilly, age 6";

constexpr std::string_view LOST_DOG =
    "My Biscuit ran off into the woods and fell in with a bad pack. They say he runs it now. Give him a firm word"
    " from me.\n\n"
    "- Granny Holt";

constexpr std::string_view LOST_ROBOT =
    "I built a machine to slice bread. It has found a longer knife and left to seek a worthy opponent. The switch"
    " is on the back.\n\n"
    "- Tinker Voss";

constexpr std::string_view TEST_OF_MIGHT =
    "A spirit in the hidden shrine tests all who call themselves strong. I trained for thirty years and lasted "
    "until he stood up. Your turn.\n\n"
    "- Brom the Formerly Mighty";

constexpr std::string_view ANCIENT_TECH =
    "We dug up a metal slime with one large red button. For the record, it was my assistant who pressed it.\n\n"
    "- Professor Quill";

constexpr std::string_view FOREST_POISON =
    "Darkwood is rotting from the heart out. I followed the blight to a beast with too many heads, and none would"
    " listen. Save my trees.\n\n"
    "- Ranger Fen";

constexpr std::string_view MARIN_KING =
    "The marins up at Flake have crowned a king. Now they march in step, and one of them is a doctor. I do not "
    "like where this is going.\n\n"
    "- Trapper Ylva";

// No signature, so no blank line either: the string ends with the sentence.
constexpr std::string_view SERAPH =
    "Wings have been seen above Ariea, brighter than the aurora. Something up there is waiting to pass judgement.";

constexpr std::string_view LAKE_TROUBLE =
    "There is a monster in the lake. It is causing trouble. Defeat the monster to receive a reward.";

// The first of five theft notices. Each says where the thief fled, here the beach, and the text
// gives no other direction, so keep it when rewording.
constexpr std::string_view HAMMER =
    "SOMEBODY TOOK MY HAMMER! She ran to the beach! I would go and bonk her myself, but SHE HAS MY HAMMER!\n\n"
    "- Zozizu";

// The signer has tavern rows in DB_NPC.cpp, as does the one of HAMMER, so the names should agree.
constexpr std::string_view MAGNET =
    "Some varmint swiped my magnet and lit out for the west mine. It was holding up every poster in my office. "
    "And my badge.\n\n"
    "- The Sheriff";

constexpr std::string_view MAGIC_WAND =
    "For my next trick, I need my wand back. A young lady made it vanish and ran off to the forest. Frankly, she "
    "was very good.\n\n"
    "- The Great Fizzwick";

constexpr std::string_view BOAT_RUDDER =
    "A thief made off with my rudder, along the shoreline. I have been rowing in circles since Tuesday. Hurry, I "
    "am getting dizzy.\n\n"
    "- Ferryman Odo";

constexpr std::string_view PIRATE_SHIP =
    "A slip of a girl with a glowing rock stole me whole ship and sailed it to Doom Lair. I stole that ship fair "
    "and square!\n\n"
    "- Captain Brine";

// The five defence notices are one unsigned sentence each, with wordplay that suits the enemy; a
// different enemy needs a new line.
constexpr std::string_view ZOMBIE_DEFENSE =
    "The zombies are shuffling into ranks for an attack, and someone has to stop them.";

constexpr std::string_view MUMMY_DEFENSE =
    "The mummies are wrapping up their plans for an attack, and must be stopped.";

constexpr std::string_view SKELETON_DEFENSE =
    "The skeletons are rattling their sabres for an attack that has to be stopped.";

constexpr std::string_view GOLEM_DEFENSE =
    "The golems are gathering for an attack, and must be stopped before they get rolling.";

constexpr std::string_view YETI_DEFENSE =
    "The yetis are massing for an attack that must be stopped before it snowballs.";

} // namespace Posters
