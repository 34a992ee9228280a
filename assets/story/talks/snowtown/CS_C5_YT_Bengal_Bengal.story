bengal> smug: Cold? I tried a jacket once. I breathed in, and my muscles went straight through it. A button killed a goose. [at tavern-fireside; stand bengal>; inR d]
