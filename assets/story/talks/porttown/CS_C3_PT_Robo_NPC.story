guide>: BEEP. BOOP. BEEP. (THE SECOND BEEP IS DECORATIVE.) [at tavern-port; stand guide>]
- Guide -> CS_C3_PT_Robo_Robo
- Rename -> CS_C3_PT_Robo_Rename
- Tell me a joke -> CS_Robo_Joke_2 CS_Robo_Joke_3 CS_Robo_Joke_4 CS_Robo_Joke_5 CS_Robo_Joke_6 CS_Robo_Joke_7 CS_Robo_Joke_8 CS_Robo_Joke_9 CS_Robo_Joke_10 CS_Robo_Joke_11
