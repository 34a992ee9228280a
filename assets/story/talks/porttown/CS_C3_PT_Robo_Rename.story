guide>: STARTING UP. COUNTING HEROES... FOUR. FORGETTING HEROES... DONE. BOILING WATER... OLD HABIT. PLEASE STATE NAMES. [at tavern-port; stand guide>; inR d]
[rename d]
[rename lina]
[rename mari]
[rename kaz]
guide>: RENAMING COMPLETE. YOU HAVE ALWAYS BEEN CALLED THAT. HAVE A NICE DAY.
