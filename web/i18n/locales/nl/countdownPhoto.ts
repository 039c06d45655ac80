import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto verwijderen',
  'countdownPhoto.unreadable': 'Die afbeelding kon niet worden geopend.',
  'countdownPhoto.signIn': 'Log in om een foto toe te voegen. Hij wordt net als je notities op dit apparaat versleuteld en bij je account bewaard.',
  'countdownPhoto.add': 'Foto toevoegen',
  'countdownPhoto.change': 'Foto wijzigen',
  'countdownPhoto.busy': 'Versleutelen…',
  'countdownPhoto.clear': 'Verwijderen',
  'countdownPhoto.hint': 'Versleuteld zoals je notities voordat hij dit apparaat verlaat.',
  'countdownPhoto.failed': 'Die foto kon niet worden toegevoegd',
} satisfies TranslationTable;
