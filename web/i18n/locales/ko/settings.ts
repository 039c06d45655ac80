import type { TranslationTable } from '../../types';

export default {
  'settings.language': '언어',
  'settings.languageAutomatic': '자동({language})',
  'settings.languageHint': '여기에서 직접 선택하지 않으면 이 기기의 언어를 따릅니다. 이 기기에만 적용됩니다.',
  'settings.updates': '업데이트',
  'settings.codeSent': '{email}(으)로 6자리 코드를 보냈습니다. 10분 후 만료됩니다.',
  'settings.deleteYourAccount': '계정을 삭제할까요?',
  'settings.deleteYourAccountBody': '계정과 동기화된 모든 데이터가 삭제됩니다.',
  'settings.yesDeleteEverything': '예, 모두 삭제',
  'settings.signOut': '로그아웃할까요?',
  'settings.yourTasksStayOnThisDevice': '작업은 이 기기에 남습니다.',
  'settings.signInToSeeHowYour': '로그인하면 작업이 어떻게 암호화되는지 볼 수 있습니다.',
  'settings.settingsSections': '설정 섹션',
  'settings.closeSettings': '설정 닫기',
} satisfies TranslationTable;
