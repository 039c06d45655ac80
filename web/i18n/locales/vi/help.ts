import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Liên hệ',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane do một người làm và đọc mọi tin nhắn.',
  'help.stepByStepGuideToEvery': 'Hướng dẫn từng bước cho mọi tính năng.',
  'help.openGuide': 'Mở hướng dẫn',
  'help.gotASuggestion': 'Có góp ý?',
  'help.gotASuggestionSub': 'Gửi đến {email}; mọi ý tưởng đều được đọc.',
  'help.sendAnIdea': 'Gửi ý tưởng',
  'help.suggestionSubject': 'Góp ý cho Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'Điều gì sẽ giúp Quorvane tốt hơn cho bạn?',
  'help.emailUsHint': 'Câu hỏi hoặc sự cố: {email}',
  'help.writeToUs': 'Viết cho chúng tôi',
  'help.copyAddress': 'Sao chép địa chỉ',
  'help.addressCopied': 'Đã sao chép địa chỉ',
} satisfies TranslationTable;
