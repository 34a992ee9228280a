bengal>: Eartheater, the Worm King! So vast that his front end has never met his back end. [at castle-hall; stand bengal>; inR d]
bengal>: He ate a hill I was fond of. I was on it at the time.
bengal>: Swords only annoy him. Lightning is the thing. It runs right down him, like bad news.
bengal> smug: One bolt from me, and I cut him short. He used to be twice as long.
bengal>: ...Come to think of it, I never asked what became of the other half.
