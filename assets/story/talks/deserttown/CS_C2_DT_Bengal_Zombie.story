bengal>: The Zombie King was once an ordinary man. "Son," said his father, "do not go and fight the demons. And take a coat." [at tavern-desert; stand bengal>; inR d]
bengal>: But he went. And the demons trapped him in the dark, and there he stayed until he went off.
bengal> sad: He never said goodbye. He never... took the coat. And his father stood at the gate, holding it...
bengal> sad: Leave me a moment. I must do some press-ups. Oh, Papa!
