bengal>: The Slime King! It wobbles north-east of this town, stuffed to the brim with magic. [at guild-hall; stand bengal>; inR d]
bengal>: Once it tried to swallow the elemental crystals. All four! Like grapes!
bengal> smug: The armies fled. The wizards wept. One man stood firm. I need not say who. It was me.
bengal>: I seized it by the scruff. They have no scruff. I MADE one.
bengal> happy: And the princess was so grateful that she kissed me, here, upon this very cheek.
bengal> smug: You doubt it? I have not washed it since. Come closer and see the proof. ...Where are you going?
