bengal>: The Adorable Snowman has haunted these ski slopes for years. Big round eyes. Little button nose. [at tavern-fireside; stand bengal>; inR d]
bengal> shocked: Do not be fooled by the name! It chases skiers down the hill, and then it EATS them. Adorably.
bengal>: So take care out there. If you hear yourself say "Aww", it is already too late.
