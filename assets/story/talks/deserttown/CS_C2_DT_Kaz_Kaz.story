kaz>: My name is {kaz}. That is all you need to know, and I already regret it. [at tavern-desert; stand kaz>; inR d]
