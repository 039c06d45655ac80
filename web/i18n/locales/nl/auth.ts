import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Die aanmeldlink is niet op dit apparaat gestart. Begin hier opnieuw.',
  'auth.couldNotReadThatImage': 'Die afbeelding kon niet worden gelezen',
  'auth.changePhoto': 'Foto wijzigen',
  'auth.signInOffline': 'De aanmelddienst was niet bereikbaar: deze computer lijkt offline te zijn. Controleer de verbinding en probeer het opnieuw; tot die tijd blijft alles op dit apparaat werken.',
} satisfies TranslationTable;
