import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Quorvane opnieuw laden',
  'errorBoundary.downloadACopyOfMyData': 'Een kopie van mijn gegevens downloaden',
  'errorBoundary.whatWentWrong': 'Wat er misging',
  'errorBoundary.stillStuck': 'Kom je er nog niet uit?',
  'errorBoundary.pageKeptStopping': 'De pagina is meerdere keren achter elkaar vastgelopen.',
} satisfies TranslationTable;
