import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Die aanmeldlink is niet op dit apparaat gestart. Begin hier opnieuw.',
  'auth.couldNotReadThatImage': 'Die afbeelding kon niet worden gelezen',
  'auth.changePhoto': 'Foto wijzigen',
} satisfies TranslationTable;
