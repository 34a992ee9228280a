bengal> shocked: Psst! Don't tell anyone that I am here. If a guard comes, I am a statue. [at castle-hall; stand bengal>]
- You are here again? -> CS_C4_CT_Bengal_Bengal
- Bird King -> CS_C4_CT_Bengal_Bird
- Eartheater -> CS_C4_CT_Bengal_Worm
- Djinnie -> CS_C4_CT_Bengal_Djinn
