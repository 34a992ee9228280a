bengal> shocked: You again! Stop following me! I know that I am magnetic, but this is a desert! [at tavern-desert; stand bengal>; inR d]
bengal>: And if that sheriff sent you, I am doing nothing unlawful. That camel was like that when I found it.
bengal> smug: No, I am here for the monsters. They have been turning up all over lately, bigger than ever.
bengal>: I am observing them. From here. It is called strategy.
