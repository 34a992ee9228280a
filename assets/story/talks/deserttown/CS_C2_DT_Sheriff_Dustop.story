sheriff>: Dustop's halfway between the mainland and the southern countries. There's dust, and you stop. Our founders were plain folk. [at tavern-desert; stand sheriff>; inR d]
sheriff>: Time was, travellers would come in out of the heat for an hour and stay at the gaming tables till they'd lost the camel.
sheriff>: These days we live off the metal from the mine, out west. Less exciting, but you get fewer camels.
