bengal> smug: Again? I was here FIRST. This port is sacred to me. It is where the princess first fell for me. [at tavern-port; stand bengal>; inR d]
bengal>: I was on the quay, lifting a barrel for no reason. She turned. Our eyes met. And she fell.
bengal> happy: Some say that she tripped over the barrel. But who put the barrel there? LOVE.
