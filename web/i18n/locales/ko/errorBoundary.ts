import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Quorvane 새로 고침',
  'errorBoundary.downloadACopyOfMyData': '내 데이터 사본 다운로드',
  'errorBoundary.whatWentWrong': '무엇이 잘못되었나요',
  'errorBoundary.stillStuck': '아직 해결되지 않았나요?',
  'errorBoundary.pageKeptStopping': '페이지가 여러 번 연속으로 멈췄습니다.',
} satisfies TranslationTable;
