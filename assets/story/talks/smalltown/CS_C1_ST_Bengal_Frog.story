bengal>: The Frog King! Beware its tongue, my friend. One lick, and you won't know your left from your Tuesday. [at guild-hall; stand bengal>; inR d]
bengal>: And while you are wondering, the poison sets in. It is a thoroughly bad tongue.
bengal>: It once marched on Port Breeze with an army of ten thousand frogs. Well, hopped on.
bengal> smug: By luck I was there, on holiday with the princess. She was in a different hotel, and did not know.
bengal>: I set down my coconut. I strode into the surf. And I smote it with LIGHTNING!
bengal>: Frogs cannot abide lightning. Remember that. It is the one part of this story that everyone agrees on.
bengal> happy: The town ate legs for a year. They still speak of me there, in low voices.
